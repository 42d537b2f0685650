#pragma once

#include <SFML/Graphics/Shape.hpp>

#include <array>

// Separating-axis test on the two shapes' transformed local-bounds rectangles.
// Touching (a gap of exactly 0) counts as overlap. A disc takes part as its
// axis-aligned bounding square.
bool shapesIntersect(const sf::Shape& a, const sf::Shape& b);

// A shape as the test sees it: the corners of its transformed local bounds
// (left-top, right-top, right-bottom, left-bottom) and its two test axes, the
// normalised directions of the first two edges. A frame step that tests one
// shape against many takes each shape's quad once.
struct TestQuad {
    std::array<sf::Vector2f, 4> corners;
    std::array<sf::Vector2f, 2> axes;
};
TestQuad testQuad(const sf::Shape& shape);

// shapesIntersect on two quads: the same arithmetic, the same answer. It is
// false exactly when one of the four axes separates the two.
bool quadsIntersect(const TestQuad& a, const TestQuad& b);

// Whether one of `owner`'s two axes separates the two quads.
bool separatedOnAxesOf(const TestQuad& owner, const TestQuad& other);

// The axis-aligned box around a quad's corners, and whether the quad's test
// axes are exactly (1, 0) and (0, 1) (an unturned, unscaled shape of positive
// size at ordinary coordinates). For such a quad `a`, boxes apart on x or y
// mean quadsIntersect(a, b) is false: a's axes find the same gap; boxes not
// apart mean a's axes do not separate the two.
struct AxisBox {
    float left, top, right, bottom;
    bool testsOnXAndY;
};
AxisBox axisBox(const TestQuad& quad);

// True when the boxes have a gap greater than 0 on x or on y.
inline bool boxesApart(const AxisBox& a, const AxisBox& b)
{
    return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}
