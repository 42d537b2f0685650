#pragma once

#include <vector>

// Convex polygons cut by half-planes: the room the vessel leaves for the
// centres of discs is worked out as such polygons.

namespace convex {

struct Point {
    double x, y;
};
using Polygon = std::vector<Point>;  // convex, either orientation

// Keeps the part of a convex polygon where a x + b y <= c.
Polygon clip(const Polygon& polygon, double a, double b, double c);

double area(const Polygon& polygon);

// The axis-aligned rectangle, or no polygon when it is empty.
Polygon box(double left, double top, double right, double bottom);

}  // namespace convex
