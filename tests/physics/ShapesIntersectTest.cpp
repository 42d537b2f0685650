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

// Names the case in test listings and failures.
void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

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

sf::CircleShape disc(sf::Vector2f centre, float radius)
{
    sf::CircleShape d(radius, 20);
    d.setOrigin(radius, radius);
    d.setPosition(centre);
    return d;
}

struct AxisCase {
    const char* name;
    sf::CircleShape shape;
    bool testsOnXAndY;
};

// Names the case in test listings and failures.
void PrintTo(const AxisCase& c, std::ostream* out) { *out << c.name; }

class AxisBoxTable : public testing::TestWithParam<AxisCase> {};

TEST_P(AxisBoxTable, OwnAxesAreXAndYOnlyForAnOrdinaryUnturnedShape)
{
    EXPECT_EQ(axisBox(testQuad(GetParam().shape)).testsOnXAndY, GetParam().testsOnXAndY)
        << GetParam().name;
}

sf::CircleShape turned(sf::CircleShape shape, float degrees)
{
    shape.setRotation(degrees);
    return shape;
}

sf::CircleShape scaled(sf::CircleShape shape, float factor)
{
    shape.setScale(factor, factor);
    return shape;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AxisBoxTable,
    testing::Values(AxisCase{"a disc in the window", disc({300, 200}, 3), true},
                    AxisCase{"a disc far off to the left", disc({-4e5f, 7}, 3), true},
                    AxisCase{"a disc of radius 0", disc({300, 200}, 0), false},
                    // At 1e9 one unit in the last place is 64: the square's
                    // corners coincide and its axes are zero.
                    AxisCase{"a disc too far off for its size", disc({1e9f, 0}, 3), false},
                    AxisCase{"a turned disc", turned(disc({300, 200}, 3), 30), false},
                    AxisCase{"a mirrored disc", scaled(disc({300, 200}, 3), -1), false}),
    [](const testing::TestParamInfo<AxisCase>& info) { return std::to_string(info.index); });

TEST(ShapesIntersect, BoxesApartMeanNoOverlap)
{
    // A disc beside each corner of the turned bar's box, just outside it,
    // and one just inside the box but beside the bar.
    const AxisBox barBox = axisBox(testQuad(bar));
    const sf::CircleShape outside[] = {disc({barBox.right + 2.01f, 40}, 2),
                                       disc({barBox.left - 2.01f, 5}, 2),
                                       disc({30, barBox.bottom + 2.01f}, 2),
                                       disc({5, barBox.top - 2.01f}, 2)};
    for (const sf::CircleShape& d : outside) {
        EXPECT_TRUE(boxesApart(axisBox(testQuad(d)), barBox));
        EXPECT_FALSE(shapesIntersect(d, bar));
    }
    const sf::CircleShape inside = disc({barBox.right - 1.99f, 5}, 2);
    EXPECT_FALSE(boxesApart(axisBox(testQuad(inside)), barBox));
    EXPECT_FALSE(shapesIntersect(inside, bar)) << "in the box, beside the bar";
    const sf::CircleShape onTheBar = disc({30, 35}, 2);
    EXPECT_FALSE(boxesApart(axisBox(testQuad(onTheBar)), barBox));
    EXPECT_TRUE(shapesIntersect(onTheBar, bar));
}

TEST(ShapesIntersect, AxisBoxOfATurnedRectangleHoldsItsCorners)
{
    // The bar of length 100 and width 10, turned by 45 degrees about (0, 0).
    const AxisBox box = axisBox(testQuad(bar));
    EXPECT_NEAR(box.left, -7.0711f, 1e-4f);
    EXPECT_NEAR(box.right, 70.7107f, 1e-4f);
    EXPECT_NEAR(box.top, 0, 1e-4f);
    EXPECT_NEAR(box.bottom, 77.7817f, 1e-4f);
    EXPECT_FALSE(box.testsOnXAndY);
}

}  // namespace
