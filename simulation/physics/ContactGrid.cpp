#include "ContactGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// A cell is this much wider than the touch distance, so that rounding in the
// cell numbers or in the collision test's own single-precision difference
// cannot bring two discs two cells apart within touch.
const double cellMarginFactor = 1.001;
// The narrowest cell, in pixels (discs of radius 0 still need cells).
const double smallestCellSize = 1.0;
// At most this many cells per disc, plus a few for small gases.
const double cellsPerDisc = 32.0;
const double spareCells = 1024.0;

double cellsAcross(double span, double cellSize) { return std::floor(span / cellSize) + 1; }

}  // namespace

ContactGrid::ContactGrid(const std::vector<sf::Vector2f>& centres, float touchDistance)
{
    chooseCells(centres, touchDistance);
    sortIntoCells(centres);
}

void ContactGrid::chooseCells(const std::vector<sf::Vector2f>& centres, float touchDistance)
{
    if (centres.empty())
        return;
    double right = centres[0].x, bottom = centres[0].y;
    left_ = right;
    top_ = bottom;
    for (sf::Vector2f c : centres) {
        left_ = std::min(left_, static_cast<double>(c.x));
        right = std::max(right, static_cast<double>(c.x));
        top_ = std::min(top_, static_cast<double>(c.y));
        bottom = std::max(bottom, static_cast<double>(c.y));
    }

    const double width = right - left_, height = bottom - top_;
    const double cellLimit = cellsPerDisc * static_cast<double>(centres.size()) + spareCells;
    cellSize_ = std::max(std::fabs(static_cast<double>(touchDistance)), smallestCellSize) *
                cellMarginFactor;
    while (std::isfinite(cellSize_) &&
           cellsAcross(width, cellSize_) * cellsAcross(height, cellSize_) > cellLimit)
        cellSize_ *= 2;
    if (!std::isfinite(cellSize_))
        return;  // one cell holds everything
    columns_ = static_cast<std::size_t>(cellsAcross(width, cellSize_));
    rows_ = static_cast<std::size_t>(cellsAcross(height, cellSize_));
}

// Cell numbers never decrease along an axis and are clamped to the grid, so
// discs whose numbers differ by two or more are at least a cell apart.
std::size_t ContactGrid::column(float x) const
{
    const double n = std::floor((x - left_) / cellSize_);
    return static_cast<std::size_t>(std::clamp(n, 0.0, static_cast<double>(columns_ - 1)));
}

std::size_t ContactGrid::row(float y) const
{
    const double n = std::floor((y - top_) / cellSize_);
    return static_cast<std::size_t>(std::clamp(n, 0.0, static_cast<double>(rows_ - 1)));
}

// A counting sort by cell that keeps list order inside each cell.
void ContactGrid::sortIntoCells(const std::vector<sf::Vector2f>& centres)
{
    cellOf_.resize(centres.size());
    cellStart_.assign(columns_ * rows_ + 1, 0);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        cellOf_[i] = row(centres[i].y) * columns_ + column(centres[i].x);
        ++cellStart_[cellOf_[i] + 1];
    }
    for (std::size_t cell = 1; cell < cellStart_.size(); ++cell)
        cellStart_[cell] += cellStart_[cell - 1];

    members_.resize(centres.size());
    std::vector<std::size_t> next(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < centres.size(); ++i)
        members_[next[cellOf_[i]]++] = i;
}

void ContactGrid::laterNeighbours(std::size_t i, std::vector<std::size_t>& neighbours) const
{
    neighbours.clear();
    const std::size_t c = cellOf_[i] % columns_, r = cellOf_[i] / columns_;
    const std::size_t firstRow = r > 0 ? r - 1 : 0, lastRow = std::min(r + 1, rows_ - 1);
    const std::size_t firstColumn = c > 0 ? c - 1 : 0, lastColumn = std::min(c + 1, columns_ - 1);
    for (std::size_t y = firstRow; y <= lastRow; ++y)
        for (std::size_t x = firstColumn; x <= lastColumn; ++x)
            addLaterMembers(y * columns_ + x, i, neighbours);
    std::sort(neighbours.begin(), neighbours.end());
}

void ContactGrid::addLaterMembers(std::size_t cell, std::size_t i,
                                  std::vector<std::size_t>& neighbours) const
{
    const auto first = members_.begin() + static_cast<std::ptrdiff_t>(cellStart_[cell]);
    const auto last = members_.begin() + static_cast<std::ptrdiff_t>(cellStart_[cell + 1]);
    neighbours.insert(neighbours.end(), std::upper_bound(first, last, i), last);
}
