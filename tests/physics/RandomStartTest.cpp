/*
 * Checks the two random starts of the gas, one that fills only the small volume and one that fills
 * the whole vessel, over several screen sizes and radii. Fixed seeds make each run draw the same
 * numbers, and a generator stuck at its middle value makes one start predictable by hand. The
 * vessel's own region and counting functions judge where the discs lie, and the overlap test of
 * the shapes checks the filling region against the walls. Edge cases cover no discs, no speed, too
 * many discs and no room.
 */
#include "RandomStart.h"
#include "ShapesIntersect.h"
#include "TelegraphBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A generator whose every output is the middle of its range: every uniform
// variate it drives comes out as the middle of its interval.
struct MiddleEngine {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    // This is 2^31, half of the 2^32 values a 32-bit generator can give, so a speed drawn between
    // -5 and 5 comes out as 0.
    result_type operator()() { return 0x80000000u; }
};

struct StartCase {
    unsigned width, height;
    float smallVolumeFraction, holeFraction, radius, maxSpeed;
};

void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.width << "x" << c.height << " small volume " << c.smallVolumeFraction
         << " hole " << c.holeFraction << " r " << c.radius << " speed " << c.maxSpeed;
}

class RandomStartTable : public testing::TestWithParam<StartCase> {};

TEST_P(RandomStartTable, EveryDiscStartsInsideTheSmallVolume)
{
    const StartCase& c = GetParam();
    const Vessel vessel(c.width, c.height, c.smallVolumeFraction, c.holeFraction);
    std::mt19937 engine(12345);
    const auto particles =
        randomStart(vessel, 2000, c.radius, c.maxSpeed, sf::Color::Blue, engine);
    ASSERT_EQ(particles.size(), 2000u);
    for (const Particle& p : particles) {
        // ASSERT leaves the test at the first bad disc, so a wrong region gives one message with
        // its centre instead of up to 2000.
        ASSERT_TRUE(vessel.inSmallVolume(p.centre())) << p.centre().x << ", " << p.centre().y;
        ASSERT_GE(p.velocity.x, -c.maxSpeed);
        ASSERT_LE(p.velocity.x, c.maxSpeed);
        ASSERT_GE(p.velocity.y, -c.maxSpeed);
        ASSERT_LE(p.velocity.y, c.maxSpeed);
        ASSERT_EQ(p.radius(), c.radius);
        ASSERT_EQ(p.shape.getPointCount(), circlePointCount);
    }
    // The vessel's count over the whole list must agree with the test of single centres above.
    EXPECT_EQ(vessel.countInSmallVolume(particles), particles.size());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RandomStartTable,
    testing::Values(StartCase{1920, 1080, 0.233333f, 0.04998f, 3, 5},
                    StartCase{1920, 1080, 0.5f, 0.04998f, 6, 5},
                    StartCase{1366, 768, 0.1f, 0.005f, 10, 1.5f},
                    StartCase{1280, 600, 0.1f, 0.1f, 1, 5}));

TEST(RandomStart, MiddleDrawsPlaceTheDiscAtTheMiddleOfTheStartRegion)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    MiddleEngine engine;
    const auto particles = randomStart(vessel, 3, 3.0f, 5.0f, sf::Color::Blue, engine);
    const Vessel::Region r = vessel.startRegion(3.0f);
    // The start region is a rectangle in the turned coordinates x + y and x - y, so its middle is
    // turned back by x = (sum + difference) / 2 and y = (sum - difference) / 2. A sum of 300 and a
    // difference of 100 would give the point (200, 100).
    const float sum = (r.sumMin + r.sumMax) / 2, difference = (r.differenceMin + r.differenceMax) / 2;
    for (const Particle& p : particles) {
        EXPECT_NEAR(p.centre().x, (sum + difference) / 2, 1e-3f);
        EXPECT_NEAR(p.centre().y, (sum - difference) / 2, 1e-3f);
        EXPECT_EQ(p.velocity, sf::Vector2f(0, 0));
    }
}

TEST(RandomStart, EdgeCases)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    std::mt19937 engine(7);
    EXPECT_TRUE(randomStart(vessel, 0, 3.0f, 5.0f, sf::Color::Blue, engine).empty());
    // A top speed of 0 leaves an interval of no width, and every disc must then start at rest.
    for (const Particle& p : randomStart(vessel, 50, 3.0f, 0.0f, sf::Color::Blue, engine))
        EXPECT_EQ(p.velocity, sf::Vector2f(0, 0));
}

TEST(RandomStart, ParticlesBeyondMemoryAreToldApartFromOtherShortages)
{
    // The count a command line can ask for, and the particles a radius of
    // the telegraph demonstration asks for (400 / radius).
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    std::mt19937 engine(7);
    EXPECT_THROW(randomStart(vessel, std::numeric_limits<std::size_t>::max(), 3.0f, 5.0f,
                             sf::Color::Blue, engine),
                 ParticlesDoNotFit);
    const TelegraphBox box(1920, 1080, 0.4f, engine);
    // 400 / 1e-30 is about 4e32 discs, more than a 64-bit size can even count, so the request has
    // to be refused before the number is used as a size.
    EXPECT_THROW(otherStart(box, 1e-30f, 5.0f, sf::Color::Blue, engine), ParticlesDoNotFit);
}

TEST(RandomStart, TheSameSeedGivesTheSameStart)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    // Two separate engines are needed: a second start from the same engine would go on with later
    // numbers.
    std::mt19937 a(99), b(99);
    const auto first = randomStart(vessel, 100, 3.0f, 5.0f, sf::Color::Blue, a);
    const auto second = randomStart(vessel, 100, 3.0f, 5.0f, sf::Color::Blue, b);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].centre(), second[i].centre());
        EXPECT_EQ(first[i].velocity, second[i].velocity);
    }
}

}  // namespace

namespace {

struct FillCase {
    unsigned width, height;
    float radius;
};

void PrintTo(const FillCase& c, std::ostream* out)
{
    *out << c.width << "x" << c.height << " r " << c.radius;
}

class RandomFillTable : public testing::TestWithParam<FillCase> {};

// The filling start's region touches no face: a disc anywhere in it meets no
// wall as the overlap test sees it, so the frame step turns no disc back at
// the start; and it reaches into both volumes.
TEST_P(RandomFillTable, TheRegionClearsEveryWallAndReachesBothVolumes)
{
    const FillCase& c = GetParam();
    const Vessel vessel(c.width, c.height, 0.3f, 0.1f);
    const sf::FloatRect box = vessel.fillBounds(c.radius);
    std::size_t small = 0, large = 0;
    // Both ends are included, so the grid has 121 * 121 = 14641 points and reaches the very edges
    // of the bounds, where a disc would first touch a wall.
    constexpr int steps = 120;
    for (int i = 0; i <= steps; ++i)
        for (int j = 0; j <= steps; ++j) {
            const sf::Vector2f centre{box.left + box.width * i / steps,
                                      box.top + box.height * j / steps};
            // The bounds are a box around the region, so some grid points may lie outside it and
            // say nothing about the walls.
            if (!vessel.inFillRegion(centre, c.radius))
                continue;
            const Particle disc(centre, {0, 0}, c.radius, sf::Color::Blue, circlePointCount);
            for (std::size_t w = 0; w < vessel.walls.size(); ++w)
                ASSERT_FALSE(shapesIntersect(disc.shape, vessel.walls[w].shape))
                    << "face " << w << " at " << centre.x << ", " << centre.y;
            // The conditional picks one of the two counters itself, not a copy, so the increment
            // lands in it.
            ++(vessel.inSmallVolume(centre) ? small : large);
        }
    EXPECT_GT(small, 0u);
    EXPECT_GT(large, 5 * small) << "the large volume holds most of the room";
}

TEST_P(RandomFillTable, EveryDiscStartsInTheRegionWithTheStartsVelocities)
{
    const FillCase& c = GetParam();
    const Vessel vessel(c.width, c.height, 0.3f, 0.1f);
    std::mt19937 engine(2024);
    const auto particles = randomFill(vessel, 2000, c.radius, 5.0f, sf::Color::Blue, engine);
    ASSERT_EQ(particles.size(), 2000u);
    for (const Particle& p : particles) {
        ASSERT_TRUE(vessel.inFillRegion(p.centre(), c.radius));
        ASSERT_LE(std::fabs(p.velocity.x), 5.0f);
        ASSERT_LE(std::fabs(p.velocity.y), 5.0f);
    }
    const std::size_t small = vessel.countInSmallVolume(particles);
    EXPECT_GT(small, 0u);
    // A start confined to the small volume would put all 2000 discs there, so staying under half
    // shows that the fill reaches the large volume too.
    EXPECT_LT(small, particles.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(Table, RandomFillTable,
                         testing::Values(FillCase{1920, 1080, 3}, FillCase{1024, 600, 10},
                                         FillCase{3840, 2160, 1}));

TEST(RandomFill, ARadiusThatLeavesNoRoomStillEnds)
{
    // A disc of radius 400 is 800 across, taller than the 600 pixel screen, so no centre can keep
    // it clear of the walls. The call must still return with the number of discs asked for; where
    // they lie is not checked.
    const Vessel vessel(1024, 600, 0.3f, 0.1f);
    std::mt19937 engine(1);
    const auto particles = randomFill(vessel, 3, 400.0f, 5.0f, sf::Color::Blue, engine);
    EXPECT_EQ(particles.size(), 3u);
}

}  // namespace
