#include "ContactGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A cell, and the reach on each axis, is this much wider than the touch
// distance, so that rounding in the cell numbers or in the collision test's
// own single-precision arithmetic cannot bring two discs farther apart within
// touch.
const double cellMarginFactor = 1.001;
// The narrowest cell, in pixels (discs of radius 0 still need cells).
const double smallestCellSize = 1.0;
// At most this many cells per disc, plus a few for small gases: clearing
// and counting empty cells costs more than a few more pairs to try.
const double cellsPerDisc = 16.0;
const double spareCells = 1024.0;
// How much wider the cells get each time they are too many.
const double cellGrowth = 1.25;

double cellsAcross(double span, double cellSize) { return std::floor(span / cellSize) + 1; }

// The cell along one axis of a position `cells` cells from the grid's edge,
// clamped to the `count` cells of the axis.
std::size_t cellNumber(double cells, std::size_t count)
{
    const double n = std::floor(cells);
    const double last = static_cast<double>(count - 1);
    if (!(n > 0))
        return 0;
    return n < last ? static_cast<std::size_t>(n) : count - 1;
}

bool isFinitePoint(sf::Vector2f p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The cell number of a disc that has none.
constexpr std::uint32_t offGridCell = std::numeric_limits<std::uint32_t>::max();

}  // namespace

void ContactGrid::rebuild(const std::vector<sf::Vector2f>& centres, float touchDistance)
{
    centres_ = centres;
    reach_ = static_cast<float>(std::fabs(static_cast<double>(touchDistance)) * cellMarginFactor);
    chooseCells(touchDistance);
    sortIntoCells();
}

void ContactGrid::chooseCells(float touchDistance)
{
    columns_ = rows_ = 1;
    left_ = top_ = 0;
    bool anyOnGrid = false;
    double right = 0, bottom = 0;
    for (sf::Vector2f c : centres_) {
        if (!isFinitePoint(c))
            continue;
        if (!anyOnGrid) {
            left_ = right = c.x;
            top_ = bottom = c.y;
            anyOnGrid = true;
        }
        left_ = std::min(left_, static_cast<double>(c.x));
        right = std::max(right, static_cast<double>(c.x));
        top_ = std::min(top_, static_cast<double>(c.y));
        bottom = std::max(bottom, static_cast<double>(c.y));
    }
    if (!anyOnGrid)
        return;

    const double width = right - left_, height = bottom - top_;
    const double cellLimit = cellsPerDisc * static_cast<double>(centres_.size()) + spareCells;
    cellSize_ = std::max(std::fabs(static_cast<double>(touchDistance)), smallestCellSize) *
                cellMarginFactor;
    while (std::isfinite(cellSize_) &&
           cellsAcross(width, cellSize_) * cellsAcross(height, cellSize_) > cellLimit)
        cellSize_ *= cellGrowth;
    if (!std::isfinite(cellSize_))
        return;  // one cell holds everything
    columns_ = static_cast<std::size_t>(cellsAcross(width, cellSize_));
    rows_ = static_cast<std::size_t>(cellsAcross(height, cellSize_));
}

// Cell numbers never decrease along an axis and are clamped to the grid, so
// discs whose numbers differ by two or more are at least a cell apart.
std::size_t ContactGrid::column(float x) const
{
    return cellNumber((x - left_) / cellSize_, columns_);
}

std::size_t ContactGrid::row(float y) const
{
    return cellNumber((y - top_) / cellSize_, rows_);
}

// A counting sort by cell that keeps list order inside each cell. The counts
// go one cell ahead, so that filling the cells moves each start to where the
// next cell starts; one shift puts them back. Discs off the grid are listed
// apart.
void ContactGrid::sortIntoCells()
{
    cellOf_.resize(centres_.size());
    cellStart_.assign(columns_ * rows_ + 1, 0);
    offGrid_.clear();
    for (std::size_t i = 0; i < centres_.size(); ++i) {
        if (!isFinitePoint(centres_[i])) {
            cellOf_[i] = offGridCell;
            offGrid_.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        const std::size_t cell = row(centres_[i].y) * columns_ + column(centres_[i].x);
        cellOf_[i] = static_cast<std::uint32_t>(cell);
        ++cellStart_[cell + 1];
    }
    for (std::size_t cell = 1; cell < cellStart_.size(); ++cell)
        cellStart_[cell] += cellStart_[cell - 1];

    members_.resize(centres_.size() - offGrid_.size());
    for (std::size_t i = 0; i < centres_.size(); ++i)
        if (cellOf_[i] != offGridCell)
            members_[cellStart_[cellOf_[i]]++] = static_cast<std::uint32_t>(i);
    std::copy_backward(cellStart_.begin(), cellStart_.end() - 1, cellStart_.end());
    cellStart_[0] = 0;
}

// Within reach on both axes, by the single-precision difference that the
// collision test itself takes. Two discs farther apart on one axis than the
// touch distance, with the margin, cannot touch. A difference that is not a
// number on either axis makes the collision test's distance not a number,
// which counts as touching there: such discs are near.
bool ContactGrid::near(std::size_t i, std::size_t j) const
{
    const sf::Vector2f d = centres_[i] - centres_[j];
    if (std::isnan(d.x) || std::isnan(d.y))
        return true;
    return !(std::fabs(d.x) > reach_) && !(std::fabs(d.y) > reach_);
}

// The three cells of one row of the neighbourhood lie side by side in
// members_, so each row is one run of discs. A disc off the grid may be near
// any other.
void ContactGrid::laterNeighbours(std::size_t i, std::vector<std::size_t>& neighbours) const
{
    neighbours.clear();
    if (cellOf_[i] == offGridCell) {
        for (std::size_t j = i + 1; j < centres_.size(); ++j)
            if (near(i, j))
                neighbours.push_back(j);
        return;
    }
    const std::size_t c = cellOf_[i] % columns_, r = cellOf_[i] / columns_;
    const std::size_t firstRow = r > 0 ? r - 1 : 0, lastRow = std::min(r + 1, rows_ - 1);
    const std::size_t firstColumn = c > 0 ? c - 1 : 0, lastColumn = std::min(c + 1, columns_ - 1);
    for (std::size_t y = firstRow; y <= lastRow; ++y) {
        const std::uint32_t first = cellStart_[y * columns_ + firstColumn];
        const std::uint32_t last = cellStart_[y * columns_ + lastColumn + 1];
        for (std::uint32_t m = first; m < last; ++m)
            if (members_[m] > i && near(i, members_[m]))
                neighbours.push_back(members_[m]);
    }
    for (std::uint32_t j : offGrid_)
        if (j > i && near(i, j))
            neighbours.push_back(j);
    std::sort(neighbours.begin(), neighbours.end());
}
