#include "Particle.h"

namespace {

float dot(sf::Vector2f a, sf::Vector2f b) { return a.x * b.x + a.y * b.y; }

// Value of the line through the segment's end points at (x, y): its sign
// tells on which side of the line the point lies.
float lineSide(const Segment& s, float x, float y)
{
    const float a = s.end.y - s.start.y;
    const float b = s.start.x - s.end.x;
    const float c = s.end.x * s.start.y - s.start.x * s.end.y;
    return a * x + b * y + c;
}

}  // namespace

Particle::Particle(sf::Vector2f centre, sf::Vector2f velocity_, float radius, sf::Color fill,
                   std::size_t pointCount)
    : velocity(velocity_), shape(radius, pointCount)
{
    shape.setOrigin(radius, radius);
    shape.setPosition(centre);
    shape.setFillColor(fill);
}

bool Particle::collide(Particle& other)
{
    const sf::Vector2f d = centre() - other.centre();
    const float q = d.x * d.x + d.y * d.y;
    const double reach = static_cast<double>(radius() + other.radius());
    if (static_cast<double>(q) > reach * reach)
        return false;

    float k = dot(velocity - other.velocity, d);
    if (k >= 0.0f)
        return false;  // not approaching (equal centres give 0 too)

    k = k / q;
    velocity -= k * d;
    other.velocity += k * d;
    return true;
}

void Particle::reflectFromSegment(const Segment& s)
{
    const float d = dot(velocity, s.normal);
    if (d >= 0.0f)
        return;

    const sf::Vector2f c = centre();
    const float r = radius();
    const float left = c.x - r, right = c.x + r, top = c.y - r, bottom = c.y + r;

    const float corners[4] = {lineSide(s, left, bottom), lineSide(s, left, top),
                              lineSide(s, right, top), lineSide(s, right, bottom)};
    bool allAbove = true, allBelow = true;
    for (float v : corners) {
        allAbove = allAbove && v > 0.0f;
        allBelow = allBelow && v < 0.0f;
    }
    if (allAbove || allBelow)
        return;  // the line misses the square

    const float x1 = s.start.x, y1 = s.start.y, x2 = s.end.x, y2 = s.end.y;
    if ((x1 > right && x2 > right) || (x1 < left && x2 < left) ||
        (y1 > bottom && y2 > bottom) || (y1 < top && y2 < top))
        return;  // the segment lies beside the square

    velocity -= 2.0f * d * s.normal;
}
