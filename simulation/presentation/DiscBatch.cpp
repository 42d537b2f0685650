#include "DiscBatch.h"

#include <SFML/Graphics/VertexArray.hpp>

namespace {

// The middle of the fan as SFML's shape takes it: the centre of the box
// around the polygon points.
sf::Vector2f middleOf(const sf::VertexArray& points)
{
    const sf::FloatRect box = points.getBounds();
    return {box.left + box.width / 2, box.top + box.height / 2};
}

}  // namespace

void DiscBatch::takeFanOf(const sf::CircleShape& disc)
{
    fanRadius_ = disc.getRadius();
    fanPointCount_ = disc.getPointCount();
    sf::VertexArray points(sf::Points, fanPointCount_);
    for (std::size_t i = 0; i < fanPointCount_; ++i)
        points[i].position = disc.getPoint(i);

    fan_.assign(1, middleOf(points));
    for (std::size_t i = 0; i < fanPointCount_; ++i)
        fan_.push_back(points[i].position);
}

void DiscBatch::add(const sf::CircleShape& disc)
{
    if (disc.getRadius() != fanRadius_ || disc.getPointCount() != fanPointCount_)
        takeFanOf(disc);
    if (fanPointCount_ < 3)
        return;  // SFML draws nothing for such a shape

    const sf::Transform& transform = disc.getTransform();
    placed_.clear();
    for (sf::Vector2f corner : fan_)
        placed_.push_back(transform.transformPoint(corner));

    const sf::Color colour = disc.getFillColor();
    for (std::size_t i = 1; i <= fanPointCount_; ++i) {
        const std::size_t next = i < fanPointCount_ ? i + 1 : 1;
        triangles_.emplace_back(placed_[0], colour);
        triangles_.emplace_back(placed_[i], colour);
        triangles_.emplace_back(placed_[next], colour);
    }
}
