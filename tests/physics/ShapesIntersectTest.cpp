#include "ShapesIntersect.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <gtest/gtest.h>

namespace {

sf::RectangleShape rect(sf::Vector2f position, sf::Vector2f size, float rotation = 0)
{
    sf::RectangleShape r(size);
    r.setPosition(position);
    r.setRotation(rotation);
    return r;
}

struct OverlapCase {
    const char* name;
    sf::RectangleShape a, b;
    bool expected;
};

class ShapesIntersectTable : public testing::TestWithParam<OverlapCase> {};

TEST_P(ShapesIntersectTable, SeparatingAxisTest)
{
    const OverlapCase& c = GetParam();
    EXPECT_EQ(shapesIntersect(c.a, c.b), c.expected) << c.name;
    EXPECT_EQ(shapesIntersect(c.b, c.a), c.expected) << c.name << " (swapped)";
}

// A thin bar turned by 45 degrees from the origin towards the lower right:
// its axis-aligned box covers (0, 0)..(63, 78), the bar itself only a band
// along the diagonal.
const sf::RectangleShape bar = rect({0, 0}, {100, 10}, 45);

INSTANTIATE_TEST_SUITE_P(
    Table, ShapesIntersectTable,
    testing::Values(
        OverlapCase{"overlapping squares", rect({0, 0}, {10, 10}), rect({5, 5}, {10, 10}), true},
        OverlapCase{"separate squares", rect({0, 0}, {10, 10}), rect({20, 0}, {10, 10}), false},
        OverlapCase{"edges touching", rect({0, 0}, {10, 10}), rect({10, 0}, {10, 10}), true},
        OverlapCase{"corners touching", rect({0, 0}, {10, 10}), rect({10, 10}, {5, 5}), true},
        OverlapCase{"small gap", rect({0, 0}, {10, 10}), rect({10.25f, 0}, {10, 10}), false},
        OverlapCase{"one inside the other", rect({0, 0}, {100, 100}), rect({40, 40}, {5, 5}),
                    true},
        OverlapCase{"on the turned bar", bar, rect({30, 35}, {4, 4}), true},
        OverlapCase{"in the bar's box but beside the bar", bar, rect({55, 5}, {4, 4}), false},
        OverlapCase{"beside the bar on the other side", bar, rect({5, 55}, {4, 4}), false},
        OverlapCase{"crossing turned bars", rect({0, 50}, {100, 4}, 315), bar, true}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return std::to_string(info.index); });

TEST(ShapesIntersect, ADiscTakesPartAsItsBoundingSquare)
{
    sf::CircleShape disc(5, 20);
    disc.setOrigin(5, 5);
    disc.setPosition(100, 100);
    // The square's corner region (outside the disc itself) still overlaps.
    EXPECT_TRUE(shapesIntersect(disc, rect({104, 104}, {10, 10})));
    EXPECT_FALSE(shapesIntersect(disc, rect({105.5f, 90}, {10, 10})));
}

TEST(ShapesIntersect, AZeroSizedShapeSeparatesNothingByItsOwnAxes)
{
    // A rectangle of zero width still overlaps what covers its line.
    EXPECT_TRUE(shapesIntersect(rect({5, 0}, {0, 10}), rect({0, 0}, {10, 10})));
    EXPECT_FALSE(shapesIntersect(rect({15, 0}, {0, 10}), rect({0, 0}, {10, 10})));
}

}  // namespace
