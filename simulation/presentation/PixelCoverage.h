#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <vector>

// A run of pixels in one row: columns first to last, both included.
struct PixelSpan {
    int row;
    int first;
    int last;
};

// Which pixels of a picture a filled convex polygon covers, decided the way
// the GL rasteriser of this platform (Mesa's llvmpipe) decides it for the
// triangles of the polygon:
// - the corners are snapped to the nearest 1/256 of a pixel;
// - a pixel is covered when its centre lies inside;
// - a centre lying exactly on a side is covered only when that side is a left
//   side or a bottom side as seen on the screen (y pointing down), so that two
//   polygons sharing a side never both cover, nor both miss, a pixel on it.
// Coordinates are window pixels of a target showing its default view. Another
// GL driver may snap more finely or settle centres on a side the other way;
// only a pixel whose centre lies within 1/256 px of a side can then differ.
class PixelCoverage {
public:
    // The corners in order around the polygon, either way round. Appends the
    // covered pixels row by row; pixels outside 0..canvasLimit - 1 are left out,
    // and so is a polygon with a corner that is not a finite number.
    void addSpansOf(const std::vector<sf::Vector2f>& corners, std::vector<PixelSpan>& spans);

    // Larger than any picture SFML makes (its largest texture side).
    static constexpr int canvasLimit = 16384;

private:
    // A point in 1/256 pixel.
    struct SubpixelPoint {
        std::int64_t x;
        std::int64_t y;
    };
    // A side as the test of a point (x, y) in subpixels:
    // yWeight * y - xWeight * x + offset >= 0 when the point counts as inside.
    struct Side {
        std::int64_t xWeight;
        std::int64_t yWeight;
        std::int64_t offset;
    };
    std::vector<SubpixelPoint> polygon_;  // snapped, clockwise on the screen
    std::vector<Side> sides_;

    bool snapCorners(const std::vector<sf::Vector2f>& corners);
    void takeSides();
    bool coversCentreOf(int column, int row) const;
};
