#include "TelegraphStep.h"

#include "ConstantEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Every draw in the middle: on a 1920 x 1080 screen with a hole of 0.1 the
// partition spans x 498 to 519.6 and the hole y 464.4 to 572.4; the inside
// of the box is x 98.4 to 919.2, y 108 to 928.8.
TelegraphBox middleBox(float holeFraction = 0.1f)
{
    ConstantEngine engine = middleDraws;
    return TelegraphBox(1920, 1080, holeFraction, engine);
}

const float radius = 7.0f;

Particle disc(sf::Vector2f centre, sf::Vector2f velocity = {0, 0})
{
    return Particle(centre, velocity, radius, sf::Color::Blue, 20);
}

// A tracked particle far from everything else in the box.
Particle idleTracked() { return disc({700.0f, 700.0f}); }

void expectVelocity(const Particle& p, sf::Vector2f v)
{
    EXPECT_NEAR(p.velocity.x, v.x, 1e-5f);
    EXPECT_NEAR(p.velocity.y, v.y, 1e-5f);
}

struct BounceCase {
    std::string name;
    sf::Vector2f centre, velocity, after;
};

void PrintTo(const BounceCase& c, std::ostream* out) { *out << c.name; }

const std::vector<BounceCase> bounces = {
    {"OffTheLeftWall", {104, 500}, {-3, 1}, {3, 1}},
    {"OffTheBottomWall", {300, 923}, {1, 3}, {1, -3}},
    {"OffTheRightWall", {914, 300}, {2, -1}, {-2, -1}},
    {"OffTheTopWall", {300, 113}, {1, -2}, {1, 2}},
    {"IntoTheTopLeftCorner", {104, 113}, {-1, -1}, {1, 1}},
    {"LeavingTheLeftWall", {104, 500}, {3, 1}, {3, 1}},
    {"OffTheUpperPieceFromTheLeft", {492, 300}, {3, 0}, {-3, 0}},
    {"OffTheUpperPieceFromTheRight", {525, 300}, {-3, 2}, {3, 2}},
    {"OffTheLowerPieceFromTheLeft", {492, 700}, {3, -1}, {-3, -1}},
    {"OffTheLowerPieceFromTheRight", {525, 700}, {-3, 0}, {3, 0}},
    {"OffTheTopEdgeOfTheHole", {508.8f, 470}, {0, -3}, {0, 3}},
    {"OffTheBottomEdgeOfTheHole", {508.8f, 567}, {1, 3}, {1, -3}},
    {"ThroughTheHole", {508.8f, 518.4f}, {3, 0}, {3, 0}},
    {"InsideThePartitionPieceTheZeroNormalKeepsIt", {508.8f, 300}, {0, 3}, {0, 3}},
    {"InTheOpen", {300, 300}, {-4, 4}, {-4, 4}},
};

class Bounces : public testing::TestWithParam<BounceCase> {};

TEST_P(Bounces, TheTrackedParticle)
{
    const TelegraphBox box = middleBox();
    const BounceCase& c = GetParam();
    Particle tracked = disc(c.centre, c.velocity);
    std::vector<Particle> none;
    collideTelegraph(tracked, none, box);
    expectVelocity(tracked, c.after);
}

TEST_P(Bounces, AnotherParticleTheSameWay)
{
    const TelegraphBox box = middleBox();
    const BounceCase& c = GetParam();
    Particle tracked = idleTracked();
    std::vector<Particle> others{disc(c.centre, c.velocity)};
    collideTelegraph(tracked, others, box);
    expectVelocity(others[0], c.after);
}

INSTANTIATE_TEST_SUITE_P(Faces, Bounces, testing::ValuesIn(bounces),
                         [](const testing::TestParamInfo<BounceCase>& info) {
                             return info.param.name;
                         });

// The tracked particle meets the others before they meet each other: a
// tracked disc running into a row of two touching discs hands its velocity
// down the whole row in one frame.
TEST(TelegraphStep, TheTrackedParticleMeetsTheOthersBeforeTheyMeetEachOther)
{
    const TelegraphBox box = middleBox();
    Particle tracked = disc({200, 300}, {3, 0});
    std::vector<Particle> others{disc({214, 300}), disc({228, 300})};
    stepTelegraph(tracked, others, box);
    expectVelocity(tracked, {0, 0});
    expectVelocity(others[0], {0, 0});
    expectVelocity(others[1], {3, 0});
    EXPECT_NEAR(tracked.centre().x, 200.0f, 1e-4f);
    EXPECT_NEAR(others[0].centre().x, 214.0f, 1e-4f);
    EXPECT_NEAR(others[1].centre().x, 231.0f, 1e-4f);
}

// The others meet each other before the walls: a disc at rest against a
// wall, struck towards it, is turned back by the wall in the same frame.
TEST(TelegraphStep, TheOthersMeetEachOtherBeforeTheWalls)
{
    const TelegraphBox box = middleBox();
    Particle tracked = idleTracked();
    std::vector<Particle> others{disc({105, 300}), disc({119, 300}, {-2, 0})};
    stepTelegraph(tracked, others, box);
    expectVelocity(others[0], {2, 0});
    expectVelocity(others[1], {0, 0});
}

// ... and before the segments, the same way at the partition.
TEST(TelegraphStep, TheOthersMeetEachOtherBeforeTheSegments)
{
    const TelegraphBox box = middleBox();
    Particle tracked = idleTracked();
    std::vector<Particle> others{disc({492, 300}), disc({478, 300}, {2, 0})};
    stepTelegraph(tracked, others, box);
    expectVelocity(others[0], {-2, 0});
    expectVelocity(others[1], {0, 0});
}

// The tracked particle meets the walls before the others: struck by another
// disc into the left wall, it keeps the struck velocity in this frame (the
// wall sees it at rest) and is turned back in the next.
TEST(TelegraphStep, TheTrackedParticleMeetsTheWallsBeforeTheOthers)
{
    const TelegraphBox box = middleBox();
    Particle tracked = disc({105, 300});
    std::vector<Particle> others{disc({119, 300}, {-2, 0})};
    stepTelegraph(tracked, others, box);
    expectVelocity(tracked, {-2, 0});
    stepTelegraph(tracked, others, box);
    expectVelocity(tracked, {2, 0});
}

double squaredSpeed(const Particle& p)
{
    return double(p.velocity.x) * p.velocity.x + double(p.velocity.y) * p.velocity.y;
}

// Twice the kinetic energy of unit masses.
double kineticEnergy(const Particle& tracked, const std::vector<Particle>& others)
{
    double sum = squaredSpeed(tracked);
    for (const Particle& p : others)
        sum += squaredSpeed(p);
    return sum;
}

struct GasCase {
    float radius, speed, holeFraction;
    std::uint32_t seed;
};

void PrintTo(const GasCase& c, std::ostream* out)
{
    *out << "r " << c.radius << " speed " << c.speed << " hole " << c.holeFraction;
}

class LongRuns : public testing::TestWithParam<GasCase> {};

// A long run of a whole gas: collisions keep the energy, and every disc
// stays inside the box.
TEST_P(LongRuns, KeepTheEnergyAndTheGasInsideTheBox)
{
    const GasCase& c = GetParam();
    std::mt19937 engine(c.seed);
    const TelegraphBox box(1920, 1080, c.holeFraction, engine);
    Particle tracked = trackedStart(box, c.radius, c.speed, sf::Color::Blue, engine);
    std::vector<Particle> others = otherStart(box, c.radius, c.speed, sf::Color::Blue, engine);
    const double energy = kineticEnergy(tracked, others);

    const float left = box.marginX, top = box.marginY;
    const float right = left + box.boxSide, bottom = top + box.boxSide;
    for (int frame = 0; frame < 3000; ++frame) {
        stepTelegraph(tracked, others, box);
        others.push_back(tracked);
        for (const Particle& p : others) {
            ASSERT_GT(p.centre().x, left) << "frame " << frame;
            ASSERT_LT(p.centre().x, right) << "frame " << frame;
            ASSERT_GT(p.centre().y, top) << "frame " << frame;
            ASSERT_LT(p.centre().y, bottom) << "frame " << frame;
        }
        others.pop_back();
    }
    EXPECT_NEAR(kineticEnergy(tracked, others), energy, 1e-3f * energy);
}

INSTANTIATE_TEST_SUITE_P(Gases, LongRuns, testing::Values(
    GasCase{7.0f, 5.0f, 0.1f, 1}, GasCase{25.0f, 20.0f, 0.4f, 2}, GasCase{5.0f, 3.0f, 0.0f, 3}));

// How often the tracked particle's centre crosses the centre line: through
// an open hole, and never through a closed partition.
int sideChanges(float holeFraction, std::uint32_t seed)
{
    std::mt19937 engine(seed);
    const TelegraphBox box(1920, 1080, holeFraction, engine);
    Particle tracked = trackedStart(box, 25.0f, 20.0f, sf::Color::Blue, engine);
    std::vector<Particle> others = otherStart(box, 25.0f, 20.0f, sf::Color::Blue, engine);
    bool onTheRight = tracked.centre().x > box.centreLine;
    int changes = 0;
    for (int frame = 0; frame < 9000; ++frame) {
        stepTelegraph(tracked, others, box);
        const bool nowOnTheRight = tracked.centre().x > box.centreLine;
        changes += nowOnTheRight != onTheRight;
        onTheRight = nowOnTheRight;
    }
    return changes;
}

TEST(TelegraphStep, TheSignalSwitchesOnlyThroughAnOpenHole)
{
    EXPECT_GE(sideChanges(0.4f, 11), 2);
    // A particle started inside the closed partition may be pushed out to
    // either side once; after that it stays there.
    EXPECT_LE(sideChanges(0.0f, 11), 1);
}

}  // namespace
