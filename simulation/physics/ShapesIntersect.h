#pragma once

#include <SFML/Graphics/Shape.hpp>

// Separating-axis test on the two shapes' transformed local-bounds rectangles.
// Touching (a gap of exactly 0) counts as overlap. A disc takes part as its
// axis-aligned bounding square.
bool shapesIntersect(const sf::Shape& a, const sf::Shape& b);

// The axis-aligned box of a shape's transformed local-bounds corners, as the
// test above sees them, and whether the shape's own two test axes come out as
// exactly (1, 0) and (0, 1) (an unturned, unscaled shape of positive size at
// ordinary coordinates). For such a shape `a`, boxes apart on x or y mean
// shapesIntersect(a, b) is false: its first two axes find the same gap.
struct AxisBox {
    float left, top, right, bottom;
    bool testsOnXAndY;
};
AxisBox axisBox(const sf::Shape& shape);

// True when the boxes have a gap greater than 0 on x or on y.
bool boxesApart(const AxisBox& a, const AxisBox& b);
