/*
 * Turns each disc into coloured vertices on the CPU, so that drawing needs no per-disc transform.
 * A cached outline is placed by the disc's transform, cut into pixel runs and appended to one
 * growing array. The other vectors are scratch space, refilled for each disc.
 */
#include "DiscBatch.h"

void DiscBatch::takePolygonOf(const sf::CircleShape& disc)
{
    polygonRadius_ = disc.getRadius();
    polygonPointCount_ = disc.getPointCount();
    polygon_.clear();
    for (std::size_t i = 0; i < polygonPointCount_; ++i)
        polygon_.push_back(disc.getPoint(i));
}

void DiscBatch::add(const sf::CircleShape& disc)
{
    // Radius and point count alone fix the local outline, so consecutive discs of equal shape
    // share it.
    if (disc.getRadius() != polygonRadius_ || disc.getPointCount() != polygonPointCount_)
        takePolygonOf(disc);
    if (polygonPointCount_ < 3)
        return;  // SFML draws nothing for such a shape

    const sf::Transform& transform = disc.getTransform();
    placed_.clear();
    for (sf::Vector2f point : polygon_)
        placed_.push_back(transform.transformPoint(point));

    spans_.clear();
    coverage_.addSpansOf(placed_, spans_);
    const sf::Color colour = disc.getFillColor();
    for (const PixelSpan& span : spans_) {
        const float left = static_cast<float>(span.first);
        // `last` is inclusive, hence the + 1: columns 3 to 5 of row 7 span (3, 7) to (6, 8).
        const float right = static_cast<float>(span.last + 1);
        const float top = static_cast<float>(span.row);
        const float bottom = static_cast<float>(span.row + 1);
        rectangles_.emplace_back(sf::Vector2f(left, top), colour);
        rectangles_.emplace_back(sf::Vector2f(right, top), colour);
        rectangles_.emplace_back(sf::Vector2f(right, bottom), colour);
        rectangles_.emplace_back(sf::Vector2f(left, top), colour);
        rectangles_.emplace_back(sf::Vector2f(right, bottom), colour);
        rectangles_.emplace_back(sf::Vector2f(left, bottom), colour);
    }
}
