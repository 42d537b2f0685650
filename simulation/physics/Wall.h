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
