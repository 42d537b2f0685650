#pragma once

#include "PixelCoverage.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>
#include <vector>

// Many discs drawn with one draw call, in the picture of drawing each
// sf::CircleShape in turn. Each disc's polygon (the shape's own points,
// placed by its own transform) is turned here into the runs of pixels the
// GL rasteriser would fill for it (PixelCoverage), and each run is drawn as
// one rectangle with whole-pixel corners, in the disc's fill colour, in the
// order the discs were added. A small disc thus costs the GL driver a couple
// of rectangles instead of the twenty triangles of its fan, which matters
// with a software rasteriser. (The points are placed here rather than by the
// driver, whose rounding may differ in the last bit; a pixel whose centre
// lies within 1/256 px of a rim may then come out the other way.)
// Discs have no outline and no texture; the target shows its default view.
class DiscBatch {
public:
    void clear() { rectangles_.clear(); }
    void add(const sf::CircleShape& disc);
    void draw(sf::RenderTarget& target) const
    {
        target.draw(rectangles_.data(), rectangles_.size(), sf::Triangles);
    }

    std::size_t rectangleCount() const { return rectangles_.size() / verticesPerRectangle; }

private:
    static constexpr std::size_t verticesPerRectangle = 6;  // two triangles

    // The polygon of the last disc shape seen, in the disc's own coordinates.
    float polygonRadius_ = -1;
    std::size_t polygonPointCount_ = 0;
    std::vector<sf::Vector2f> polygon_;
    std::vector<sf::Vector2f> placed_;
    PixelCoverage coverage_;
    std::vector<PixelSpan> spans_;
    std::vector<sf::Vertex> rectangles_;

    void takePolygonOf(const sf::CircleShape& disc);
};
