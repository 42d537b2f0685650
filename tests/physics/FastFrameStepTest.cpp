// The program's frame step against the literal loops: from the same start,
// every velocity and every position must stay equal to the last bit.
#include "FrameStep.h"

#include "GasScenario.h"
#include "LiteralFrameStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

bool sameBits(sf::Vector2f a, sf::Vector2f b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The first disc whose velocity or position differs in any bit, or -1.
long firstDifference(const std::vector<Particle>& a, const std::vector<Particle>& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!sameBits(a[i].velocity, b[i].velocity) || !sameBits(a[i].centre(), b[i].centre()))
            return static_cast<long>(i);
    return -1;
}

std::size_t changedVelocities(const std::vector<Particle>& now, const std::vector<Particle>& start)
{
    std::size_t changed = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
        changed += now[i].velocity != start[i].velocity ? 1 : 0;
    return changed;
}

Particle disc(sf::Vector2f centre, sf::Vector2f velocity, float radius)
{
    return Particle(centre, velocity, radius, sf::Color::Blue, circlePointCount);
}

// Steps both gases `frames` times and stops at the first frame where they differ.
void expectSameSteps(std::vector<Particle> fast, const Vessel& vessel, int frames)
{
    std::vector<Particle> literal = fast;
    const std::vector<Particle> start = fast;
    for (int frame = 0; frame < frames; ++frame) {
        stepGas(fast, vessel);
        literalStepGas(literal, vessel);
        const long i = firstDifference(fast, literal);
        ASSERT_EQ(i, -1) << "disc " << i << " differs after frame " << frame;
    }
    EXPECT_GT(changedVelocities(fast, start), fast.size() / 2)
        << "most discs must have collided for the comparison to mean something";
}

struct GasCase {
    const char* name;
    GasScenario::Parameters gas;
    unsigned seed;
    int frames;
    // The sanitizer builds look for memory and undefined-behaviour faults,
    // which the step meets in its first frames as in its last; equality
    // over the whole length is the plain build's check. Under them the
    // literal loops would take minutes, so they step this many frames.
    int sanitizedFrames;
};

#ifdef MOLBOX_SANITIZED_BUILD
int framesOf(const GasCase& c) { return c.sanitizedFrames; }
#else
int framesOf(const GasCase& c) { return c.frames; }
#endif

void PrintTo(const GasCase& c, std::ostream* out) { *out << c.name; }

class FastFrameStepGas : public testing::TestWithParam<GasCase> {};

TEST_P(FastFrameStepGas, EqualsTheLiteralStepToTheBit)
{
    const GasCase& c = GetParam();
    const GasScenario gas(c.gas, c.seed);
    expectSameSteps(gas.particles, gas.vessel, framesOf(c));
}

// count, radius, speed, small volume, hole: what the launcher sends.
INSTANTIATE_TEST_SUITE_P(
    LauncherGases, FastFrameStepGas,
    testing::Values(
        GasCase{"DecayDefaults", {1000, 3, 5, 0.233333f, 0.04998f}, 1, 2000, 200},
        GasCase{"ArrivalDefaults", {1000, 6, 5, 0.5f, 0.04998f}, 2, 1000, 120},
        // The smallest volume with the largest radius the launcher lets
        // through for 1000 discs: twice as much disc area as start area.
        GasCase{"DenseStart", {1000, 1.63636f, 5, 0.1f, 0.04998f}, 3, 2000, 200},
        // Beyond what the launcher sends: every disc overlaps dozens at start.
        GasCase{"OverlappingStart", {1000, 10, 5, 0.1f, 0.1f}, 4, 1000, 120},
        GasCase{"SlowWideHole", {250, 3, 1.5f, 0.5f, 0.1f}, 5, 3000, 500},
        GasCase{"TenThousandDiscs", {10000, 1, 5, 0.5f, 0.04998f}, 6, 25, 4}),
    [](const testing::TestParamInfo<GasCase>& info) { return std::string(info.param.name); });

TEST(FastFrameStep, NoDiscAndOneDisc)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    std::vector<Particle> none;
    stepGas(none, vessel);
    EXPECT_TRUE(none.empty());

    std::vector<Particle> one = {disc({200, 300}, {1, 2}, 3)};
    collidePairs(one);
    EXPECT_EQ(one[0].velocity, sf::Vector2f(1, 2));
}

std::vector<Particle> randomDiscs(std::size_t count, sf::FloatRect area, float radius,
                                  unsigned seed)
{
    std::mt19937 engine(seed);
    std::uniform_real_distribution<float> x(area.left, area.left + area.width);
    std::uniform_real_distribution<float> y(area.top, area.top + area.height);
    std::uniform_real_distribution<float> v(-5, 5);
    std::vector<Particle> discs;
    for (std::size_t i = 0; i < count; ++i) {
        const sf::Vector2f centre{x(engine), y(engine)};
        discs.push_back(disc(centre, {v(engine), v(engine)}, radius));
    }
    return discs;
}

void expectSamePairPass(std::vector<Particle> fast)
{
    std::vector<Particle> literal = fast;
    collidePairs(fast);
    literalCollidePairs(literal);
    EXPECT_EQ(firstDifference(fast, literal), -1);
}

TEST(FastFrameStep, DiscsAtOnePlace)
{
    // Equal centres never collide, but each meets the discs around it.
    std::vector<Particle> discs = randomDiscs(60, {100, 100, 8, 8}, 3, 7);
    for (std::size_t i = 0; i < 30; ++i)
        discs[i].shape.setPosition(104, 104);
    expectSamePairPass(discs);
}

TEST(FastFrameStep, DiscsExactlyTouching)
{
    // A row of discs two radii apart: every neighbour pair touches exactly.
    std::vector<Particle> row;
    for (int i = 0; i < 40; ++i)
        row.push_back(disc({100.0f + 6.0f * static_cast<float>(i), 50}, {i % 2 ? -1.0f : 1.0f, 0}, 3));
    std::vector<Particle> literal = row;
    collidePairs(row);
    literalCollidePairs(literal);
    EXPECT_EQ(firstDifference(row, literal), -1);
    EXPECT_EQ(changedVelocities(row, literal), 0u);
    EXPECT_EQ(row[0].velocity, sf::Vector2f(-1, 0)) << "the first pair must have collided";
}

TEST(FastFrameStep, DiscsOfDifferentRadii)
{
    std::mt19937 engine(11);
    std::uniform_real_distribution<float> radius(0.5f, 12);
    std::vector<Particle> discs = randomDiscs(800, {0, 0, 300, 300}, 1, 12);
    for (Particle& p : discs) {
        const float r = radius(engine);
        p.shape.setRadius(r);
        p.shape.setOrigin(r, r);
    }
    expectSamePairPass(discs);
}

TEST(FastFrameStep, PointDiscs)
{
    // Radius 0: only equal centres are in reach, and they do not approach.
    std::vector<Particle> discs = randomDiscs(300, {0, 0, 3, 3}, 0, 13);
    for (std::size_t i = 0; i < discs.size(); i += 3)
        discs[i].shape.setPosition(1.5f, 1.5f);
    expectSamePairPass(discs);
}

TEST(FastFrameStep, DiscsFarOutsideTheVessel)
{
    // A few lost discs far away stretch the grid over a huge span.
    GasScenario gas(GasScenario::openHoleFraction, 1000, 14);
    gas.particles[10].shape.setPosition(1e6f, -3e5f);
    gas.particles[20].shape.setPosition(-2e7f, 4e9f);
    gas.particles[30].shape.setPosition(-2e7f + 4, 4e9f);
    gas.particles[30].velocity = {-3, 0};
    gas.particles[40].shape.setPosition(3e30f, 3e30f);
    expectSameSteps(gas.particles, gas.vessel, 200);
}

// Discs that a run has sent to huge places, to infinity or to NaN: the frame
// step reads and writes only its own discs (the sanitizer builds check it),
// and its results stay those of the literal loops, where they are numbers.
bool sameOrBothNaN(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

bool sameOrBothNaN(sf::Vector2f a, sf::Vector2f b)
{
    return sameOrBothNaN(a.x, b.x) && sameOrBothNaN(a.y, b.y);
}

struct HostileCase {
    const char* name;
    std::vector<sf::Vector2f> centres;  // given to the first discs of the gas
    float speed;                        // every disc's velocity is (speed, -speed / 2)
    float radius;
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class FastFrameStepHostile : public testing::TestWithParam<HostileCase> {};

TEST_P(FastFrameStepHostile, StaysInItsDiscsAndEqualsTheLiteralStepWhereNumbers)
{
    const HostileCase& c = GetParam();
    GasScenario gas(GasScenario::openHoleFraction, 300, 21);
    for (std::size_t i = 0; i < gas.particles.size(); ++i) {
        Particle& p = gas.particles[i];
        p.shape.setRadius(c.radius);
        p.shape.setOrigin(c.radius, c.radius);
        if (i < c.centres.size())
            p.shape.setPosition(c.centres[i]);
        if (c.speed != 0)
            p.velocity = {c.speed, -c.speed / 2};
    }
    std::vector<Particle> fast = gas.particles;
    std::vector<Particle> literal = gas.particles;
    for (int frame = 0; frame < 8; ++frame) {
        stepGas(fast, gas.vessel);
        literalStepGas(literal, gas.vessel);
        for (std::size_t i = 0; i < fast.size(); ++i) {
            ASSERT_TRUE(sameOrBothNaN(fast[i].velocity, literal[i].velocity))
                << "velocity of disc " << i << " after frame " << frame;
            ASSERT_TRUE(sameOrBothNaN(fast[i].centre(), literal[i].centre()))
                << "centre of disc " << i << " after frame " << frame;
        }
    }
}

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float largest = std::numeric_limits<float>::max();

INSTANTIATE_TEST_SUITE_P(
    Table, FastFrameStepHostile,
    testing::Values(
        HostileCase{"DiscsAtInfinity",
                    {{infinity, 300}, {infinity, 900}, {-infinity, 300}, {300, infinity},
                     {infinity, infinity}, {-infinity, -infinity}, {infinity, -infinity}},
                    0, 3},
        HostileCase{"DiscsAtNaN",
                    {{notANumber, 300}, {200, notANumber}, {notANumber, notANumber}}, 0, 3},
        HostileCase{"EveryDiscAtNaN", std::vector<sf::Vector2f>(300, {notANumber, notANumber}),
                    0, 3},
        HostileCase{"DiscsAtTheLargestFloats",
                    {{largest, largest}, {-largest, largest}, {largest, -largest},
                     {largest, 300}, {largest, 300}},
                    0, 3},
        // After two frames the discs are at infinity, then at NaN.
        HostileCase{"TheLargestSpeed", {}, largest, 3},
        HostileCase{"TheLargestRadius", {}, 5, largest},
        HostileCase{"TheLargestSpeedAndRadius", {}, largest, largest}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// Discs on a fine lattice around every face, each moving in one of eight
// directions, meet every face from every side, and both faces of every side
// together.
bool nearAWall(sf::Vector2f point, const Vessel& vessel)
{
    const float reach = 8;
    for (const Wall& w : vessel.walls) {
        const sf::FloatRect box = w.shape.getGlobalBounds();
        const sf::FloatRect widened{box.left - reach, box.top - reach, box.width + 2 * reach,
                                    box.height + 2 * reach};
        if (widened.contains(point))
            return true;
    }
    return false;
}

TEST(FastFrameStep, WallPassAroundEveryFace)
{
    const Vessel vessel(1920, 1080, 0.4f, 0.1f);
    const sf::FloatRect box = vessel.largeVolumeShape.getGlobalBounds();
    const sf::Vector2f directions[] = {{3, 0}, {-3, 0}, {0, 3}, {0, -3},
                                       {2, 2}, {-2, 2}, {2, -2}, {-2, -2}};
    std::vector<Particle> fast;
    int k = 0;
    for (float y = 0; y < box.top + box.height + 20; y += 1.37f)
        for (float x = 0; x < box.left + box.width + 20; x += 1.37f)
            if (nearAWall({x, y}, vessel))
                fast.push_back(disc({x, y}, directions[k++ % 8], 3));
    std::vector<Particle> literal = fast;
    std::vector<Particle> unpairedFast = fast, unpairedLiteral = fast;

    reflectFromWalls(fast, vessel.walls, vessel.twinFace.data());
    literalReflectFromWalls(literal, vessel.walls, vessel.twinFace.data());
    EXPECT_EQ(firstDifference(fast, literal), -1);
    EXPECT_GT(changedVelocities(fast, unpairedFast), 10000u);

    reflectFromWalls(unpairedFast, vessel.walls);
    literalReflectFromWalls(unpairedLiteral, vessel.walls);
    EXPECT_EQ(firstDifference(unpairedFast, unpairedLiteral), -1);
}

// Discs whose bounding squares end within a few units in the last place of
// a corner of a face, on every side of every corner: the cases where skipping
// a face by its box could go wrong.
TEST(FastFrameStep, WallPassAtTheCornersOfEveryFace)
{
    const Vessel vessel(1920, 1080, 0.4f, 0.1f);
    const float r = 3;
    const sf::Vector2f directions[] = {{3, 0}, {-3, 0}, {0, 3}, {0, -3},
                                       {2, 2}, {-2, 2}, {2, -2}, {-2, -2}};
    const sf::Vector2f sides[] = {{-r, 0}, {r, 0}, {0, -r}, {0, r}};
    const float alongSide[] = {0, 1, -2.5f};
    const int ulpsEachWay = 20;
    std::vector<Particle> fast;
    int k = 0;
    for (const Wall& w : vessel.walls)
        for (std::size_t corner = 0; corner < w.shape.getPointCount(); ++corner)
            for (sf::Vector2f side : sides)
                for (float along : alongSide) {
                    const sf::Vector2f c = w.shape.getTransform().transformPoint(
                        w.shape.getPoint(corner));
                    sf::Vector2f centre = c + side + sf::Vector2f(side.y, side.x) / r * along;
                    float& across = side.x != 0 ? centre.x : centre.y;
                    for (int u = 0; u < ulpsEachWay; ++u)
                        across = std::nextafter(across, -1e9f);
                    for (int u = 0; u <= 2 * ulpsEachWay; ++u) {
                        fast.push_back(disc(centre, directions[k++ % 8], r));
                        across = std::nextafter(across, 1e9f);
                    }
                }
    std::vector<Particle> literal = fast;
    const std::vector<Particle> start = fast;
    reflectFromWalls(fast, vessel.walls, vessel.twinFace.data());
    literalReflectFromWalls(literal, vessel.walls, vessel.twinFace.data());
    EXPECT_EQ(firstDifference(fast, literal), -1);
    EXPECT_GT(changedVelocities(fast, start), fast.size() / 8);
}

}  // namespace
