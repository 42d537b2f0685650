#include "FrameStep.h"

#include "GasScenario.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Particle disc(sf::Vector2f centre, sf::Vector2f velocity, float radius = 5.0f)
{
    return Particle(centre, velocity, radius, sf::Color::Blue, 20);
}

TEST(FrameStep, PairsAreTakenInLexicographicOrder)
{
    // A moving disc hits the first of two resting discs that touch each other:
    // pair (0, 1) hands the velocity on, pair (1, 2) hands it on again.
    std::vector<Particle> row = {disc({40, 50}, {3, 0}), disc({50, 50}, {0, 0}),
                                 disc({60, 50}, {0, 0})};
    collidePairs(row);
    EXPECT_EQ(row[0].velocity, sf::Vector2f(0, 0));
    EXPECT_EQ(row[1].velocity, sf::Vector2f(0, 0));
    EXPECT_EQ(row[2].velocity, sf::Vector2f(3, 0));
    EXPECT_EQ(row[2].centre(), sf::Vector2f(60, 50)) << "collisions do not move discs";
}

TEST(FrameStep, ADiscInACornerIsReflectedByBothWallsInOneFrame)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    // The bottom-right corner of the large volume: bottom wall, then right wall.
    const sf::Vector2f corner = vessel.largeVolumeShape.getPosition() +
                                sf::Vector2f(vessel.largeVolumeSide, vessel.largeVolumeSide) -
                                sf::Vector2f(2 * vessel.wallThickness, 2 * vessel.wallThickness);
    std::vector<Particle> gas = {disc(corner - sf::Vector2f(4, 4), {2, 3})};
    stepGas(gas, vessel);
    EXPECT_EQ(gas[0].velocity, sf::Vector2f(-2, -3));
    EXPECT_EQ(gas[0].centre(), corner - sf::Vector2f(6, 7));
}

TEST(FrameStep, ADiscTouchingBothFacesOfASideIsReflectedOnce)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.0f);
    // On the partition, between the middles of its two faces and nearer the
    // inner one, moving out of the small volume (down-right): the bounding
    // square reaches into both faces. The inner face reflects it; the outer
    // face must not send it out again.
    const auto middleOf = [](const Wall& w) {
        return w.shape.getTransform().transformPoint(w.shape.getSize() / 2.0f);
    };
    const sf::Vector2f inner = middleOf(vessel.walls[Vessel::bottomPieceInner]),
                       outer = middleOf(vessel.walls[Vessel::bottomPieceOuter]);
    const sf::Vector2f between = inner + 0.4f * (outer - inner);
    ASSERT_TRUE(touches(disc(between, {}, 3), vessel.walls[Vessel::bottomPieceInner]));
    ASSERT_TRUE(touches(disc(between, {}, 3), vessel.walls[Vessel::bottomPieceOuter]));

    std::vector<Particle> gas = {disc(between, {4, 4}, 3)};
    reflectFromWalls(gas, vessel.walls, vessel.twinFace.data());
    EXPECT_NEAR(gas[0].velocity.x, -4, 1e-5f);
    EXPECT_NEAR(gas[0].velocity.y, -4, 1e-5f);

    // Without the pairing the outer face undoes the inner face's reflection.
    std::vector<Particle> unpaired = {disc(between, {4, 4}, 3)};
    reflectFromWalls(unpaired, vessel.walls);
    EXPECT_NEAR(unpaired[0].velocity.x, 4, 1e-5f);
    EXPECT_NEAR(unpaired[0].velocity.y, 4, 1e-5f);

    // Nearer the outer face (a disc coming from the large volume), only the
    // outer face reflects: it is sent back into the large volume.
    const sf::Vector2f outside = inner + 0.6f * (outer - inner);
    std::vector<Particle> incoming = {disc(outside, {-4, -4}, 3)};
    reflectFromWalls(incoming, vessel.walls, vessel.twinFace.data());
    EXPECT_NEAR(incoming[0].velocity.x, 4, 1e-5f);
    EXPECT_NEAR(incoming[0].velocity.y, 4, 1e-5f);
}

bool insideSmallSquare(const Vessel& v, sf::Vector2f c)
{
    const double sqrt2 = std::sqrt(2.0), a = v.smallVolumeSide;
    const double s1 = v.marginX + v.marginY + a / sqrt2, s2 = s1 + sqrt2 * a;
    const double d1 = v.marginX - v.marginY - a / sqrt2, d2 = v.marginX - v.marginY + a / sqrt2;
    const double sum = c.x + c.y, difference = c.x - c.y;
    return s1 <= sum && sum <= s2 && d1 <= difference && difference <= d2;
}

bool insideLargeSquare(const Vessel& v, sf::Vector2f c)
{
    const sf::FloatRect box = v.largeVolumeShape.getGlobalBounds();
    return box.contains(c);
}

const int soakFrames = 3000;

TEST(FrameStepGas, AClosedSmallVolumeKeepsEveryDisc)
{
    GasScenario gas(0.0f, 1000, 2026);
    for (int frame = 0; frame < soakFrames; ++frame) {
        stepGas(gas.particles, gas.vessel);
        ASSERT_EQ(gas.vessel.countInSmallVolume(gas.particles), gas.particles.size())
            << "a disc left the closed small volume at frame " << frame;
    }
}

TEST(FrameStepGas, NoDiscEverLeavesTheOpenVessel)
{
    GasScenario gas(GasScenario::openHoleFraction, 1000, 2027);
    std::size_t leftTheSmallVolume = 0;
    for (int frame = 0; frame < soakFrames; ++frame) {
        stepGas(gas.particles, gas.vessel);
        for (const Particle& p : gas.particles)
            ASSERT_TRUE(insideSmallSquare(gas.vessel, p.centre()) ||
                        insideLargeSquare(gas.vessel, p.centre()))
                << "a disc left the vessel at frame " << frame << ": " << p.centre().x << ", "
                << p.centre().y;
    }
    leftTheSmallVolume = gas.particles.size() - gas.vessel.countInSmallVolume(gas.particles);
    EXPECT_GT(leftTheSmallVolume, 100u) << "the gas must flow out through the hole";
}

TEST(FrameStepGas, StandingDiscsNeverMove)
{
    Vessel vessel(1920, 1080, 0.3f, 0.1f);
    std::mt19937 engine(3);
    auto particles = randomStart(vessel, 200, 3.0f, 0.0f, sf::Color::Blue, engine);
    const auto start = particles;
    for (int frame = 0; frame < 30; ++frame)
        stepGas(particles, vessel);
    for (std::size_t i = 0; i < particles.size(); ++i)
        EXPECT_EQ(particles[i].centre(), start[i].centre());
}

}  // namespace
