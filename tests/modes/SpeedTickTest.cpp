#include "SpeedTick.h"

#include "KineticTheory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr std::size_t frameRate = 30;
const Vessel vessel(1920, 1080, speedVesselSmallVolume, speedVesselHole);

// Discs with these velocities (pixels per frame), all at one place: the
// speed tick looks at velocities only.
std::vector<Particle> discs(const std::vector<sf::Vector2f>& velocities)
{
    std::vector<Particle> particles;
    for (sf::Vector2f v : velocities)
        particles.emplace_back(sf::Vector2f{500, 500}, v, 3.0f, sf::Color::Blue, circlePointCount);
    return particles;
}

// `count` discs whose speeds are Maxwell's quantiles, in all directions.
std::vector<sf::Vector2f> maxwellVelocities(int count = 1000)
{
    std::vector<sf::Vector2f> v;
    const double meanSquare = 2.0;
    for (int i = 0; i < count; ++i) {
        const double speed = std::sqrt(-meanSquare * std::log(1 - (i + 0.5) / count));
        const double angle = 2.399963 * i;  // the golden angle
        v.push_back({static_cast<float>(speed * std::cos(angle)),
                     static_cast<float>(speed * std::sin(angle))});
    }
    return v;
}

// 1024 discs with the start's square velocities on a grid over [-2, 2]^2.
std::vector<sf::Vector2f> squareVelocities()
{
    std::vector<sf::Vector2f> v;
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            v.push_back({-2 + (i + 0.5f) / 8, -2 + (j + 0.5f) / 8});
    return v;
}

struct TickCase {
    std::string name;
    std::vector<sf::Vector2f> velocities;
    bool agrees;
};

void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }

class SpeedTickTable : public testing::TestWithParam<TickCase> {};

TEST_P(SpeedTickTable, AgreementIsFoundOnceAtTheFirstTickBelowTheCriticalDistance)
{
    const std::vector<Particle> gas = discs(GetParam().velocities);
    SpeedState s = speedState(vessel, gas, 3.0f, frameRate);
    EXPECT_EQ(speedTick(s, 40, gas), GetParam().agrees);
    EXPECT_FALSE(speedTick(s, 60, gas)) << "found once only";
    if (GetParam().agrees) {
        ASSERT_TRUE(s.agreementTime);
        EXPECT_FLOAT_EQ(*s.agreementTime, 40.0f / 30.0f);  // the first tick, not the latest
    } else {
        EXPECT_FALSE(s.agreementTime);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gases, SpeedTickTable,
    testing::Values(TickCase{"Maxwell", maxwellVelocities(), true},
                    TickCase{"SquareStart", squareVelocities(), false},
                    // Maxwell's law itself, but too few discs to tell it
                    // from the start's: no agreement time.
                    TickCase{"TooFewDiscs", maxwellVelocities(leastTestedSpeedCount - 1), false},
                    TickCase{"LeastTestedCount", maxwellVelocities(leastTestedSpeedCount), true},
                    TickCase{"OneDisc", {{3, 4}}, false},
                    TickCase{"NoDiscs", {}, false},
                    TickCase{"StandingStill", std::vector<sf::Vector2f>(500, {0, 0}), false}),
    [](const testing::TestParamInfo<TickCase>& info) { return info.param.name; });

TEST(SpeedTick, TheStartSetsTheUnitsTheRangeAndTheMeanFreeTime)
{
    // Speeds 3 and 4 pixels per frame: 90 and 120 pixels per second.
    const std::vector<Particle> gas = discs({{3, 0}, {0, -4}});
    const SpeedState s = speedState(vessel, gas, 3.0f, frameRate);
    const double meanSquare = (90.0 * 90 + 120.0 * 120) / 2;
    EXPECT_DOUBLE_EQ(s.meanSquareSpeed, meanSquare);
    EXPECT_DOUBLE_EQ(s.speedMax, 3 * std::sqrt(meanSquare));
    ASSERT_EQ(s.start.density.size(), speedBinCount);
    EXPECT_EQ(s.now.density, s.start.density);
    EXPECT_DOUBLE_EQ(s.agreementDistance, agreementDistance(2));
    EXPECT_TRUE(s.tooFewToTest);
    EXPECT_FALSE(speedState(vessel, discs(maxwellVelocities()), 3.0f, frameRate).tooFewToTest);
    // In frames, kinetic theory's for the vessel's room; here in seconds.
    EXPECT_DOUBLE_EQ(s.meanFreeTime,
                     meanFreeTime(2, vesselFillArea(vessel, 3.0), 3.0, meanSquare / 900) / 30);
}

// The pairs the frame step turned, summed by the caller: each is a
// collision of two discs. 2 discs, 3 pairs by frame 60 (2 s): 3 collisions
// per disc, 2/3 s between them; the agreement keeps the count of its tick.
TEST(SpeedTick, TheProgramsCollisionsAreCountedPerDiscFromThePairsTurned)
{
    std::vector<Particle> gas = discs({{3, 0}, {0, -4}});
    SpeedState s = speedState(vessel, gas, 3.0f, frameRate);
    speedTick(s, 20, gas);
    EXPECT_EQ(s.collisionsPerDisc, 0.0);
    EXPECT_FALSE(std::isfinite(s.collisionTime)) << "no collision yet";
    s.pairsTurned += 3;
    speedTick(s, 60, gas);
    EXPECT_DOUBLE_EQ(s.collisionsPerDisc, 3.0);
    EXPECT_DOUBLE_EQ(s.collisionTime, 2.0 / 3.0);

    std::vector<Particle> relaxed = discs(maxwellVelocities());
    SpeedState r = speedState(vessel, relaxed, 3.0f, frameRate);
    r.pairsTurned = 1500;
    ASSERT_TRUE(speedTick(r, 40, relaxed));
    ASSERT_TRUE(r.agreementCollisions);
    EXPECT_DOUBLE_EQ(*r.agreementCollisions, 3.0);
    r.pairsTurned = 3000;
    speedTick(r, 60, relaxed);
    EXPECT_DOUBLE_EQ(*r.agreementCollisions, 3.0) << "the count by the agreement, kept";
    EXPECT_DOUBLE_EQ(r.collisionsPerDisc, 6.0);
}

TEST(SpeedTick, TheHistogramFollowsTheDiscs)
{
    std::vector<Particle> gas = discs({{3, 0}, {0, -4}});
    SpeedState s = speedState(vessel, gas, 3.0f, frameRate);
    gas[0].velocity = {0, -4};  // both at 120 pixels per second now
    speedTick(s, 20, gas);
    const std::size_t bin = static_cast<std::size_t>(120 / s.now.binWidth());
    EXPECT_DOUBLE_EQ(s.now.density[bin], 1 / s.now.binWidth());
    EXPECT_NE(s.now.density, s.start.density);
}

}  // namespace
