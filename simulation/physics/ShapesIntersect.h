#pragma once

#include <SFML/Graphics/Shape.hpp>

// Separating-axis test on the two shapes' transformed local-bounds rectangles.
// Touching (a gap of exactly 0) counts as overlap. A disc takes part as its
// axis-aligned bounding square.
bool shapesIntersect(const sf::Shape& a, const sf::Shape& b);
