#pragma once

#include "Particle.h"

#include <SFML/Graphics/RectangleShape.hpp>

// One reflecting face: a (possibly turned) rectangle and the unit normal
// pointing to the side it sends particles to. The zero normal never reflects.
struct Wall {
    sf::RectangleShape shape;
    sf::Vector2f normal;
};

// Whether the disc's bounding square touches the face's rectangle (the
// overlap test shapesIntersect; touching counts).
bool touches(const Particle& particle, const Wall& wall);

// The wall response to a disc that touches the face: when the disc moves
// against the face's normal, its velocity is mirrored in the normal;
// otherwise (along or away from the normal, or a zero normal) it is kept.
// Whether the disc touches is for the caller to find out first.
void reflectFromWall(Particle& particle, const Wall& wall);

// The back edge of a face: the side of its rectangle away from its normal,
// as a line (its place along the normal) and the stretch of that line the
// face covers (along the tangent, the normal turned by 90 degrees). A disc
// that comes from in front of a face and whose centre passes this edge has
// gone through the face: from there the face behind it, or the outside,
// would take it. Double precision, so that the edge is one line for every
// disc near it.
struct FaceBack {
    bool reflects = false;  // false for the zero normal
    double normalX = 0, normalY = 0;
    double edge = 0;        // the back edge's place along the normal
    double from = 0, to = 0;  // its stretch along the tangent (-normalY, normalX)
};
FaceBack faceBack(const Wall& wall);

// Whether the disc's centre, moved by its velocity as the motion pass moves
// it, would go from in front of the back edge to on or behind it (to within
// a hundredth of a pixel), crossing the edge within the face's stretch.
bool wouldPassBehind(const Particle& particle, const FaceBack& back);
