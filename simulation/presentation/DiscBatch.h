#pragma once

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>
#include <vector>

// Many discs drawn with one draw call. Each disc becomes the triangles of the
// fan SFML draws for an sf::CircleShape (its middle and its polygon points,
// taken from the shape itself), placed by the disc's own transform and filled
// with its fill colour, in the order the discs were added: the picture of
// drawing each disc in turn. (The points are placed here rather than by the
// GL driver, whose rounding may differ in the last bit; a pixel whose centre
// lies within 1/256 px of a rim may then come out the other way.) Discs have
// no outline and no texture.
class DiscBatch {
public:
    void clear() { triangles_.clear(); }
    void add(const sf::CircleShape& disc);
    void draw(sf::RenderTarget& target) const
    {
        target.draw(triangles_.data(), triangles_.size(), sf::Triangles);
    }

    std::size_t triangleCount() const { return triangles_.size() / 3; }

private:
    // The fan of the last disc shape seen, in the disc's own coordinates:
    // the middle, then the polygon points.
    float fanRadius_ = -1;
    std::size_t fanPointCount_ = 0;
    std::vector<sf::Vector2f> fan_;
    std::vector<sf::Vector2f> placed_;
    std::vector<sf::Vertex> triangles_;  // three corners each

    void takeFanOf(const sf::CircleShape& disc);
};
