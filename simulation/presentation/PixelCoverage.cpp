#include "PixelCoverage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t subpixelsPerPixel = 256;
constexpr std::int64_t halfPixel = subpixelsPerPixel / 2;  // a pixel's centre from its corner

// Corners farther out than this many pixels are not drawn at all (they could
// not be snapped to whole subpixels, and no picture reaches them).
constexpr float farthestCorner = 1 << 20;

// Rounds to the nearest whole number, halves to even, like std::lrint in the
// default rounding mode but without a library call: adding and taking away
// 1.5 * 2^52 leaves no bits below the units. Exact for |value| < 2^51.
std::int64_t roundToNearest(double value)
{
    constexpr double roundingShift = 6755399441055744.0;
    return static_cast<std::int64_t>((value + roundingShift) - roundingShift);
}

// The first and last pixel whose centre lies within [low, high] (in
// subpixels), limited to the canvas.
std::int64_t firstCentreFrom(std::int64_t low)
{
    const double first = std::ceil(static_cast<double>(low - halfPixel) / subpixelsPerPixel);
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(first));
}

std::int64_t lastCentreUpTo(std::int64_t high)
{
    const double last = std::floor(static_cast<double>(high - halfPixel) / subpixelsPerPixel);
    return std::min<std::int64_t>(PixelCoverage::canvasLimit - 1, static_cast<std::int64_t>(last));
}

}  // namespace

bool PixelCoverage::snapCorners(const std::vector<sf::Vector2f>& corners)
{
    polygon_.clear();
    for (sf::Vector2f c : corners) {
        if (!(std::abs(c.x) <= farthestCorner && std::abs(c.y) <= farthestCorner))
            return false;  // also when not a number
        const SubpixelPoint snapped{roundToNearest(static_cast<double>(c.x) * subpixelsPerPixel),
                                    roundToNearest(static_cast<double>(c.y) * subpixelsPerPixel)};
        if (polygon_.empty() || snapped.x != polygon_.back().x || snapped.y != polygon_.back().y)
            polygon_.push_back(snapped);
    }
    while (polygon_.size() > 1 && polygon_.front().x == polygon_.back().x &&
           polygon_.front().y == polygon_.back().y)
        polygon_.pop_back();

    // Twice the signed area; positive when clockwise on the screen.
    std::int64_t area = 0;
    for (std::size_t i = 0, previous = polygon_.size() - 1; i < polygon_.size(); previous = i++)
        area += polygon_[previous].x * polygon_[i].y - polygon_[i].x * polygon_[previous].y;
    if (area < 0)
        std::reverse(polygon_.begin(), polygon_.end());
    return area != 0;
}

void PixelCoverage::takeSides()
{
    sides_.clear();
    for (std::size_t i = 0, previous = polygon_.size() - 1; i < polygon_.size(); previous = i++) {
        const SubpixelPoint& a = polygon_[previous];
        const SubpixelPoint& b = polygon_[i];
        const std::int64_t dx = b.x - a.x;
        const std::int64_t dy = b.y - a.y;
        // Going clockwise on the screen, a left side goes up, a bottom side goes left;
        // a point exactly on any other side is outside.
        const bool leftOrBottom = dy < 0 || (dy == 0 && dx < 0);
        const std::int64_t onSide = leftOrBottom ? 0 : 1;
        // dx * (y - a.y) - dy * (x - a.x) >= onSide
        sides_.push_back({dy, dx, dy * a.x - dx * a.y - onSide});
    }
}

bool PixelCoverage::coversCentreOf(int column, int row) const
{
    const std::int64_t x = column * subpixelsPerPixel + halfPixel;
    const std::int64_t y = row * subpixelsPerPixel + halfPixel;
    for (const Side& side : sides_)
        if (side.yWeight * y - side.xWeight * x + side.offset < 0)
            return false;
    return true;
}

void PixelCoverage::addSpansOf(const std::vector<sf::Vector2f>& corners,
                               std::vector<PixelSpan>& spans)
{
    if (!snapCorners(corners))
        return;
    takeSides();
    const auto [left, right] = std::minmax_element(
        polygon_.begin(), polygon_.end(),
        [](const SubpixelPoint& a, const SubpixelPoint& b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(
        polygon_.begin(), polygon_.end(),
        [](const SubpixelPoint& a, const SubpixelPoint& b) { return a.y < b.y; });
    const int firstColumn = static_cast<int>(firstCentreFrom(left->x));
    const int lastColumn = static_cast<int>(lastCentreUpTo(right->x));
    const int lastRow = static_cast<int>(lastCentreUpTo(bottom->y));

    // The polygon is convex, so the covered pixels of a row are one run.
    for (int row = static_cast<int>(firstCentreFrom(top->y)); row <= lastRow; ++row) {
        int first = firstColumn;
        while (first <= lastColumn && !coversCentreOf(first, row))
            ++first;
        if (first > lastColumn)
            continue;
        int last = lastColumn;
        while (!coversCentreOf(last, row))
            --last;
        spans.push_back({row, first, last});
    }
}
