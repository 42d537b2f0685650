#include "ShapesIntersect.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Corners = std::array<sf::Vector2f, 4>;

Corners transformedCorners(const sf::Shape& shape)
{
    const sf::FloatRect b = shape.getLocalBounds();
    const sf::Transform& t = shape.getTransform();
    return {t.transformPoint(b.left, b.top), t.transformPoint(b.left + b.width, b.top),
            t.transformPoint(b.left + b.width, b.top + b.height),
            t.transformPoint(b.left, b.top + b.height)};
}

sf::Vector2f normalised(sf::Vector2f axis)
{
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    return length != 0.0f ? axis / length : axis;
}

struct Interval {
    float min, max;
};

Interval project(const Corners& corners, sf::Vector2f axis)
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

}  // namespace

bool shapesIntersect(const sf::Shape& a, const sf::Shape& b)
{
    const Corners ca = transformedCorners(a);
    const Corners cb = transformedCorners(b);
    const std::array<sf::Vector2f, 4> axes = {
        normalised(ca[1] - ca[0]), normalised(ca[3] - ca[0]),
        normalised(cb[1] - cb[0]), normalised(cb[3] - cb[0])};

    for (sf::Vector2f axis : axes) {
        const Interval pa = project(ca, axis);
        const Interval pb = project(cb, axis);
        const float gap = pa.max < pb.min ? pb.min - pa.max : pa.min - pb.max;
        if (gap > 0.0f)
            return false;
    }
    return true;
}

AxisBox axisBox(const sf::Shape& shape)
{
    const Corners c = transformedCorners(shape);
    AxisBox box{c[0].x, c[0].y, c[0].x, c[0].y, false};
    for (sf::Vector2f corner : c) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.top = std::min(box.top, corner.y);
        box.bottom = std::max(box.bottom, corner.y);
    }
    box.testsOnXAndY = normalised(c[1] - c[0]) == sf::Vector2f(1, 0) &&
                       normalised(c[3] - c[0]) == sf::Vector2f(0, 1);
    return box;
}

bool boxesApart(const AxisBox& a, const AxisBox& b)
{
    return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}
