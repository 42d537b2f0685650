/*
 * Decides whether two shapes overlap by projecting their corners onto the edge directions of both
 * and looking for a gap above 0. A shape's transform is applied once, when its quad is taken; the
 * tests and the axis-aligned box then work on the quad alone. A quad is a snapshot, so it has to
 * be taken again after its shape moves.
 */
#include "ShapesIntersect.h"

#include <algorithm>
#include <cmath>

namespace {

sf::Vector2f normalised(sf::Vector2f axis)
{
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    // A zero-length edge stays (0, 0) instead of becoming NaN. Every corner projects to 0 on it,
    // so that axis separates nothing.
    return length != 0.0f ? axis / length : axis;
}

struct Interval {
    float min, max;
};

Interval project(const std::array<sf::Vector2f, 4>& corners, sf::Vector2f axis)
{
    Interval r{corners[0].x * axis.x + corners[0].y * axis.y, 0.0f};
    r.max = r.min;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float p = corners[i].x * axis.x + corners[i].y * axis.y;
        r.min = std::min(r.min, p);
        r.max = std::max(r.max, p);
    }
    return r;
}

bool separates(sf::Vector2f axis, const TestQuad& a, const TestQuad& b)
{
    const Interval pa = project(a.corners, axis);
    const Interval pb = project(b.corners, axis);
    // Only the sign counts: [0, 2] against [5, 6] gives 5 - 2 = 3, apart; [0, 2] against [1, 6]
    // gives 0 - 6 = -6, which is not the depth of the overlap.
    const float gap = pa.max < pb.min ? pb.min - pa.max : pa.min - pb.max;
    return gap > 0.0f;
}

}  // namespace

TestQuad testQuad(const sf::Shape& shape)
{
    const sf::FloatRect b = shape.getLocalBounds();
    const sf::Transform& t = shape.getTransform();
    TestQuad q;
    q.corners = {t.transformPoint(b.left, b.top), t.transformPoint(b.left + b.width, b.top),
                 t.transformPoint(b.left + b.width, b.top + b.height),
                 t.transformPoint(b.left, b.top + b.height)};
    q.axes = {normalised(q.corners[1] - q.corners[0]), normalised(q.corners[3] - q.corners[0])};
    return q;
}

bool separatedOnAxesOf(const TestQuad& owner, const TestQuad& other)
{
    return separates(owner.axes[0], owner, other) || separates(owner.axes[1], owner, other);
}

bool quadsIntersect(const TestQuad& a, const TestQuad& b)
{
    return !separatedOnAxesOf(a, b) && !separatedOnAxesOf(b, a);
}

bool shapesIntersect(const sf::Shape& a, const sf::Shape& b)
{
    return quadsIntersect(testQuad(a), testQuad(b));
}

AxisBox axisBox(const TestQuad& quad)
{
    const auto& c = quad.corners;
    AxisBox box{c[0].x, c[0].y, c[0].x, c[0].y, false};
    for (sf::Vector2f corner : c) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.top = std::min(box.top, corner.y);
        box.bottom = std::max(box.bottom, corner.y);
    }
    // The comparison is exact, so a mirrored shape with the axis (-1, 0) gets false although its
    // box is correct.
    box.testsOnXAndY = quad.axes[0] == sf::Vector2f(1, 0) && quad.axes[1] == sf::Vector2f(0, 1);
    return box;
}
