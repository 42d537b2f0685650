#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

// A uniform grid over the centres of the discs of one frame. Its cells are
// wider than the largest distance at which two discs can touch, so two discs
// that touch lie in the same or in neighbouring cells. The grid spans the
// finite centres as they are (discs far outside the vessel included); when
// that span would need too many cells, the cells grow, which costs speed but
// never loses a pair. A disc whose centre is not a finite point (a run gone
// to infinity or to NaN) has no cell: it is near every other disc, as the
// collision test's arithmetic on it can be.
class ContactGrid {
public:
    // Sorts the centres of a frame into cells; `touchDistance` is the
    // largest sum of two radii among the discs.
    void rebuild(const std::vector<sf::Vector2f>& centres, float touchDistance);

    // The discs after disc `i` in list order (j > i) whose centres are within
    // a little more than the touch distance of its centre on both axes, in
    // ascending order: every disc that can touch disc i, and a few that
    // cannot.
    void laterNeighbours(std::size_t i, std::vector<std::size_t>& neighbours) const;

private:
    std::vector<sf::Vector2f> centres_;
    float reach_ = 0;  // the touch distance with a margin for rounding
    double left_ = 0, top_ = 0;
    double cellSize_ = 1;
    std::size_t columns_ = 1, rows_ = 1;
    std::vector<std::uint32_t> cellOf_;     // per disc
    std::vector<std::uint32_t> cellStart_;  // per cell, into members_; one more at the end
    std::vector<std::uint32_t> members_;    // disc numbers, cell by cell, ascending in each
    std::vector<std::uint32_t> offGrid_;    // discs without a finite centre, ascending

    void chooseCells(float touchDistance);
    std::size_t column(float x) const;
    std::size_t row(float y) const;
    void sortIntoCells();
    bool near(std::size_t i, std::size_t j) const;
};
