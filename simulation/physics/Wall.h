#pragma once

#include "Particle.h"

#include <SFML/Graphics/RectangleShape.hpp>

// One reflecting face: a (possibly turned) rectangle and the unit normal
// pointing to the side it sends particles to. The zero normal never reflects.
struct Wall {
    sf::RectangleShape shape;
    sf::Vector2f normal;
};

// The wall response: a disc whose bounding square touches the face and that
// moves against its normal has its velocity mirrored in the normal. Returns
// whether the disc touches the face.
bool touches(const Particle& particle, const Wall& wall);
void reflectFromWall(Particle& particle, const Wall& wall);
