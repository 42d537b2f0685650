/*
 * Checks the two halves of a wall bounce separately: reflectFromWall, which changes a velocity by
 * the wall's normal, and touches, which decides contact with the turned rectangle. Both take walls
 * from one small builder, so a case can pair any normal with any shape.
 */
#include "Wall.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 1 / sqrt(2), the size of each component of a unit normal at 45 degrees.
const float s = 0.70710677f;

Wall wall(sf::Vector2f position, sf::Vector2f size, float rotation, sf::Vector2f normal)
{
    Wall w;
    w.shape.setPosition(position);
    w.shape.setSize(size);
    // Degrees, turned about the position, since the shape's origin is left at its default corner.
    w.shape.setRotation(rotation);
    w.normal = normal;
    return w;
}

struct ResponseCase {
    const char* name;
    sf::Vector2f velocity, normal, expected;
};

// Names the case in test listings and failures.
void PrintTo(const ResponseCase& c, std::ostream* out) { *out << c.name; }

class WallResponse : public testing::TestWithParam<ResponseCase> {};

// The disc, at x 45 to 55, is clear of the wall at x 0 to 10, yet its velocity is still mirrored:
// reflectFromWall does not ask about contact, so callers must check touches first.
TEST_P(WallResponse, MirrorsOnlyMotionAgainstTheNormal)
{
    const ResponseCase& c = GetParam();
    Particle p({50, 50}, c.velocity, 5, sf::Color::Blue, 20);
    reflectFromWall(p, wall({0, 0}, {10, 100}, 0, c.normal));
    EXPECT_NEAR(p.velocity.x, c.expected.x, 1e-6f) << c.name;
    EXPECT_NEAR(p.velocity.y, c.expected.y, 1e-6f) << c.name;
}

// Tests are numbered because the case names hold spaces and commas, which GoogleTest does not
// accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Table, WallResponse,
    testing::Values(ResponseCase{"into the face", {-2, 0}, {1, 0}, {2, 0}},
                    ResponseCase{"obliquely into the face", {-2, 3}, {1, 0}, {2, 3}},
                    ResponseCase{"parallel to the face", {0, 3}, {1, 0}, {0, 3}},
                    ResponseCase{"away from the face", {2, 1}, {1, 0}, {2, 1}},
                    ResponseCase{"zero normal never reflects", {-2, 1}, {0, 0}, {-2, 1}},
                    ResponseCase{"turned face", {1, 1}, {-s, -s}, {-1, -1}},
                    ResponseCase{"turned face, along it", {1, -1}, {-s, -s}, {1, -1}}),
    [](const testing::TestParamInfo<ResponseCase>& info) { return std::to_string(info.index); });

TEST(Wall, TouchesUsesTheTurnedRectangle)
{
    const Wall turned = wall({0, 100}, {100, 10}, 315, {-s, -s});  // up-right from (0, 100)
    EXPECT_TRUE(touches(Particle({50, 50}, {}, 5, sf::Color::Blue, 20), turned));
    EXPECT_FALSE(touches(Particle({20, 20}, {}, 5, sf::Color::Blue, 20), turned));
    // 7 pixels from the face: the disc does not reach it, its bounding square does.
    EXPECT_TRUE(touches(Particle({40, 50.1f}, {}, 5, sf::Color::Blue, 20), turned));
    // The square's nearest corner is (45, 54.8), whose sum 99.8 falls short of the face line x + y
    // = 100; at 50.1 above, the sum is 100.1 and it touches.
    EXPECT_FALSE(touches(Particle({40, 49.8f}, {}, 5, sf::Color::Blue, 20), turned));
}

}  // namespace
