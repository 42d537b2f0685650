/*
 * Cuts a rectangle from box down to a convex region by one clip per bounding line, and area
 * measures the result; an empty polygon stays empty and measures 0.
 */
#include "PolygonClip.h"

#include <cmath>

namespace convex {

Polygon clip(const Polygon& polygon, double a, double b, double c)
{
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i];
        const Point q = polygon[(i + 1) % polygon.size()];
        const double fp = a * p.x + b * p.y - c;
        const double fq = a * q.x + b * q.y - c;
        if (fp <= 0)
            kept.push_back(p);
        // Strict signs leave a corner lying on the line to the test above, so it is not added
        // twice. With values -1 and 3, s is 0.25.
        if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
            const double s = fp / (fp - fq);
            kept.push_back({p.x + s * (q.x - p.x), p.y + s * (q.y - p.y)});
        }
    }
    return kept;
}

double area(const Polygon& polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i];
        const Point q = polygon[(i + 1) % polygon.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}

Polygon box(double left, double top, double right, double bottom)
{
    if (right <= left || bottom <= top)
        return {};
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

}  // namespace convex
