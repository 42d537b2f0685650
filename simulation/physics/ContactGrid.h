#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <vector>

// A uniform grid over the centres of the discs of one frame. Its cells are
// wider than the largest distance at which two discs can touch, so two discs
// that touch lie in the same or in neighbouring cells. The grid spans the
// centres as they are (discs far outside the vessel included); when that
// span would need too many cells, the cells grow, which costs speed but never
// loses a pair.
class ContactGrid {
public:
    // `touchDistance`: the largest sum of two radii among the discs.
    ContactGrid(const std::vector<sf::Vector2f>& centres, float touchDistance);

    // The discs after disc `i` in list order (j > i) in its cell and the
    // eight around it, in ascending order: every disc that can touch disc i,
    // and some that cannot.
    void laterNeighbours(std::size_t i, std::vector<std::size_t>& neighbours) const;

private:
    double left_ = 0, top_ = 0;
    double cellSize_ = 1;
    std::size_t columns_ = 1, rows_ = 1;
    std::vector<std::size_t> cellOf_;     // per disc
    std::vector<std::size_t> cellStart_;  // per cell, into members_; one more at the end
    std::vector<std::size_t> members_;    // disc numbers, cell by cell, ascending in each

    void chooseCells(const std::vector<sf::Vector2f>& centres, float touchDistance);
    std::size_t column(float x) const;
    std::size_t row(float y) const;
    void sortIntoCells(const std::vector<sf::Vector2f>& centres);
    void addLaterMembers(std::size_t cell, std::size_t i,
                         std::vector<std::size_t>& neighbours) const;
};
