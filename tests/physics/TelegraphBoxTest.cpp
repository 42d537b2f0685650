/*
 * Checks the geometry of a box split by a partition with a hole, and the random start of the
 * particles in it. Engines with chosen outputs make each draw predictable, so walls, segments,
 * start region, positions and velocities can be compared with numbers worked out by hand. Seeded
 * generators then check the limits that hold for any draw. The box, the tracked particle and the
 * others take their draws from one engine in that order, so a change in the order or number of
 * draws shifts the values that follow.
 */
#include "TelegraphBox.h"

#include "ConstantEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// A generator that plays back its outputs in turn and counts them.
struct ScriptedEngine {
    using result_type = std::uint32_t;
    // The standard distributions scale an output by min() and max(). With the full 32-bit range,
    // 0x40000000 stands for a quarter of the way through an interval and 0x80000000 for the
    // middle.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    std::vector<result_type> outputs;
    std::size_t used = 0;
    // at() throws once the script runs out, so a draw too many fails the test instead of reading
    // past the end. Draws too few show up in `used`.
    result_type operator()() { return outputs.at(used++); }
};

// The two colours differ only in alpha, so a colour check fails if the starts mix them up.
const sf::Color tracked{0, 0, 255, 255};
const sf::Color other{0, 0, 255, 50};

// The worked example: a 1920 x 1080 screen, a hole of 0.1 of the height,
// radius 7, every draw in the middle.
struct WorkedExample {
    // Members are initialised in the order of declaration, and each initialiser below uses the
    // ones above: the box draws its hole first, and the particles then need the finished box.
    // Reordering them would read members not yet built.
    ConstantEngine engine = middleDraws;
    TelegraphBox box{1920, 1080, 0.1f, engine};
    Particle trackedParticle = trackedStart(box, 7.0f, 5.0f, tracked, engine);
    std::vector<Particle> others = otherStart(box, 7.0f, 5.0f, other, engine);
};

// The lengths hang together: the box's side is 0.8 of the height, 864, and the hole 0.1 of it,
// 108. That leaves 756 for the partition, which the middle draw splits into two pieces of 378. The
// centre line is 76.8 + 864 / 2 = 508.8.
TEST(TelegraphBox, WorkedExampleBoxValues)
{
    const WorkedExample example;
    const TelegraphBox& box = example.box;
    EXPECT_FLOAT_EQ(box.marginX, 76.8f);
    EXPECT_FLOAT_EQ(box.marginY, 86.4f);
    EXPECT_FLOAT_EQ(box.wallThickness, 21.6f);
    EXPECT_FLOAT_EQ(box.boxSide, 864.0f);
    EXPECT_FLOAT_EQ(box.holeWidth, 108.0f);
    EXPECT_FLOAT_EQ(box.centreLine, 508.8f);
    EXPECT_FLOAT_EQ(box.upperPieceLength, 378.0f);
    EXPECT_FLOAT_EQ(box.lowerPieceLength, 378.0f);
}

struct WallCase {
    std::string name;
    sf::Vector2f position, size, normal;
};

class WorkedExampleWalls : public testing::TestWithParam<std::size_t> {};

// Positions are upper left corners with y growing downwards, so the right wall starts at 76.8 +
// 864 - 21.6 = 919.2 and the lower piece at 86.4 + 378 + 108 = 572.4. Outer walls have normals
// pointing into the box; the partition pieces have none here, as their faces are listed as
// segments. The rows follow the order of box.walls, by which the test pairs them.
const WallCase workedWalls[TelegraphBox::wallCount] = {
    {"left", {76.8f, 86.4f}, {21.6f, 864.0f}, {1, 0}},
    {"bottom", {76.8f, 928.8f}, {864.0f, 21.6f}, {0, -1}},
    {"right", {919.2f, 86.4f}, {21.6f, 864.0f}, {-1, 0}},
    {"top", {76.8f, 86.4f}, {864.0f, 21.6f}, {0, 1}},
    {"aboveTheHole", {498.0f, 86.4f}, {21.6f, 378.0f}, {0, 0}},
    {"belowTheHole", {498.0f, 572.4f}, {21.6f, 378.0f}, {0, 0}},
};

TEST_P(WorkedExampleWalls, StandAtTheirPlaces)
{
    const WorkedExample example;
    const std::size_t i = GetParam();
    const WallCase& expected = workedWalls[i];
    // Stops the test before walls[i] could be read out of range.
    ASSERT_EQ(example.box.walls.size(), TelegraphBox::wallCount);
    const Wall& wall = example.box.walls[i];
    SCOPED_TRACE(expected.name);
    EXPECT_FLOAT_EQ(wall.shape.getPosition().x, expected.position.x);
    EXPECT_FLOAT_EQ(wall.shape.getPosition().y, expected.position.y);
    EXPECT_FLOAT_EQ(wall.shape.getSize().x, expected.size.x);
    EXPECT_FLOAT_EQ(wall.shape.getSize().y, expected.size.y);
    EXPECT_EQ(wall.normal, expected.normal);
    EXPECT_EQ(wall.shape.getRotation(), 0.0f);
    EXPECT_EQ(wall.shape.getFillColor(), sf::Color(220, 20, 60, 255));
}

// The end of the range is a literal, so a wall added to the box needs a new row above and a larger
// range here to be tested.
INSTANTIATE_TEST_SUITE_P(InListOrder, WorkedExampleWalls, testing::Range<std::size_t>(0, 6));

struct SegmentCase {
    sf::Vector2f normal, start, end;
};

class WorkedExampleSegments : public testing::TestWithParam<std::size_t> {};

// Three segments for each piece: left face, edge at the hole, right face, with normals pointing
// away from the piece. The faces run only between the inner sides of the outer walls, from 86.4 +
// 21.6 = 108 to 928.8, although the pieces themselves reach the box's outer edge.
const SegmentCase workedSegments[TelegraphBox::segmentCount] = {
    {{-1, 0}, {498.0f, 108.0f}, {498.0f, 464.4f}},
    {{0, 1}, {498.0f, 464.4f}, {519.6f, 464.4f}},
    {{1, 0}, {519.6f, 464.4f}, {519.6f, 108.0f}},
    {{-1, 0}, {498.0f, 572.4f}, {498.0f, 928.8f}},
    {{0, -1}, {498.0f, 572.4f}, {519.6f, 572.4f}},
    {{1, 0}, {519.6f, 572.4f}, {519.6f, 928.8f}},
};

TEST_P(WorkedExampleSegments, LieAlongThePartition)
{
    const WorkedExample example;
    const std::size_t i = GetParam();
    ASSERT_EQ(example.box.segments.size(), TelegraphBox::segmentCount);
    const Segment& segment = example.box.segments[i];
    const SegmentCase& expected = workedSegments[i];
    EXPECT_EQ(segment.normal, expected.normal);
    EXPECT_FLOAT_EQ(segment.start.x, expected.start.x);
    EXPECT_FLOAT_EQ(segment.start.y, expected.start.y);
    EXPECT_FLOAT_EQ(segment.end.x, expected.end.x);
    EXPECT_FLOAT_EQ(segment.end.y, expected.end.y);
}

INSTANTIATE_TEST_SUITE_P(InListOrder, WorkedExampleSegments, testing::Range<std::size_t>(0, 6));

// Each half reaches from the inner side of an outer wall to the middle of the partition: 508.8 -
// 98.4 = 410.4 wide and 864 - 2 * 21.6 = 820.8 high. The right one ends at 508.8 + 410.4 = 919.2,
// where the right wall begins.
TEST(TelegraphBox, WorkedExampleHalvesMeetAtTheCentreLine)
{
    const WorkedExample example;
    const TelegraphBox& box = example.box;
    EXPECT_FLOAT_EQ(box.leftHalfShape.getPosition().x, 98.4f);
    EXPECT_FLOAT_EQ(box.leftHalfShape.getPosition().y, 108.0f);
    EXPECT_FLOAT_EQ(box.rightHalfShape.getPosition().x, 508.8f);
    EXPECT_FLOAT_EQ(box.rightHalfShape.getPosition().y, 108.0f);
    for (const sf::RectangleShape* half : {&box.leftHalfShape, &box.rightHalfShape}) {
        EXPECT_FLOAT_EQ(half->getSize().x, 410.4f);
        EXPECT_FLOAT_EQ(half->getSize().y, 820.8f);
    }
    EXPECT_EQ(box.leftHalfShape.getFillColor(), sf::Color(135, 206, 235, 150));
    EXPECT_EQ(box.rightHalfShape.getFillColor(), sf::Color(255, 0, 0, 50));
}

TEST(TelegraphBox, WorkedExampleParticles)
{
    const WorkedExample example;
    const Particle& p = example.trackedParticle;
    EXPECT_FLOAT_EQ(p.centre().x, 287.4f);
    EXPECT_FLOAT_EQ(p.centre().y, 529.2f);
    // The middle draw gives vx = 0, and vy takes up the rest of the speed: sqrt(5^2 - 0^2) = 5.
    EXPECT_EQ(p.velocity, sf::Vector2f(0.0f, 5.0f));
    EXPECT_EQ(p.radius(), 7.0f);
    EXPECT_EQ(p.shape.getPointCount(), 20u);
    EXPECT_EQ(p.shape.getFillColor(), tracked);

    // 400 / 7 is 57.14, truncated to 57.
    ASSERT_EQ(example.others.size(), 57u);
    for (const Particle& q : example.others) {
        EXPECT_FLOAT_EQ(q.centre().x, 287.4f);
        EXPECT_FLOAT_EQ(q.centre().y, 529.2f);
        // Here both components are drawn, so middle draws leave these particles at rest, unlike
        // the tracked one.
        EXPECT_EQ(q.velocity, sf::Vector2f(0.0f, 0.0f));
        EXPECT_EQ(q.radius(), 7.0f);
        EXPECT_EQ(q.shape.getPointCount(), 20u);
        EXPECT_EQ(q.shape.getFillColor(), other);
    }
}

// The limits are for centres, so the radius is taken off: xMax is the partition's left face less
// 7, 498 - 7, and yMax the bottom wall's upper side less 7, 928.8 - 7.
TEST(TelegraphBox, WorkedExampleStartRegion)
{
    const WorkedExample example;
    const TelegraphBox::Region r = example.box.startRegion(7.0f);
    EXPECT_FLOAT_EQ(r.xMin, 83.8f);
    EXPECT_FLOAT_EQ(r.xMax, 491.0f);
    EXPECT_FLOAT_EQ(r.yMin, 136.6f);
    EXPECT_FLOAT_EQ(r.yMax, 921.8f);
    EXPECT_FLOAT_EQ(r.shift, 367.2f);
}

// Every draw at its lower end: the hole just under the top wall, and the
// coin moves every particle right.
TEST(TelegraphBox, LowestDrawsAndTheCoinShift)
{
    // The lowest draw leaves an upper piece as long as the wall is thick, 21.6, and the lower one
    // gets 864 - 108 - 21.6 = 734.4.
    ConstantEngine engine = lowestDraws;
    const TelegraphBox box(1920, 1080, 0.1f, engine);
    EXPECT_FLOAT_EQ(box.upperPieceLength, 21.6f);
    EXPECT_FLOAT_EQ(box.lowerPieceLength, 734.4f);

    const Particle p = trackedStart(box, 7.0f, 5.0f, tracked, engine);
    EXPECT_FLOAT_EQ(p.centre().x, 83.8f + 367.2f);
    EXPECT_FLOAT_EQ(p.centre().y, 136.6f);
    // vx drawn as -speed leaves nothing for vy.
    EXPECT_EQ(p.velocity, sf::Vector2f(-5.0f, 0.0f));

    for (const Particle& q : otherStart(box, 7.0f, 5.0f, other, engine)) {
        EXPECT_FLOAT_EQ(q.centre().x, 451.0f);
        EXPECT_EQ(q.velocity, sf::Vector2f(-5.0f, -5.0f));
    }
}

// The draws come in their order: the hole; the tracked particle's y, x, vx
// and coin; each other particle's vy, vx, y, x and coin. A coin takes two
// outputs.
TEST(TelegraphBox, DrawsComeInTheirOrder)
{
    const std::uint32_t quarter = 0x40000000u, half = 0x80000000u, threeQuarters = 0xC0000000u;
    // The radius of 200 used below gives 400 / 200 = 2 other particles, which keeps the script
    // short: 1 output for the hole, 5 for the tracked particle and 6 for each other one, 18 in
    // all.
    ScriptedEngine engine{{half,                                            // hole
                           quarter, threeQuarters, half, 0, 0,             // tracked, coin true
                           quarter, threeQuarters, half, 0, half, half,   // first other, coin false
                           0, 0, 0, 0, 0, 0}};                            // second other
    const TelegraphBox box(1920, 1080, 0.1f, engine);
    const Particle p = trackedStart(box, 200.0f, 4.0f, tracked, engine);
    const std::vector<Particle> others = otherStart(box, 200.0f, 4.0f, other, engine);
    // Together with the throwing at(), this proves that exactly the scripted number of draws was
    // taken.
    EXPECT_EQ(engine.used, engine.outputs.size());

    const TelegraphBox::Region r = box.startRegion(200.0f);
    EXPECT_FLOAT_EQ(p.centre().y, r.yMin + (r.yMax - r.yMin) * 0.25f);
    EXPECT_FLOAT_EQ(p.centre().x, r.xMin + (r.xMax - r.xMin) * 0.75f + r.shift);
    EXPECT_EQ(p.velocity, sf::Vector2f(0.0f, 4.0f));

    ASSERT_EQ(others.size(), 2u);
    const Particle& q = others[0];
    // With speed 4 a component is -4 + 8 * fraction: vy comes first with a quarter, giving -2, and
    // vx next with three quarters, giving 2. Unequal fractions make a swapped order visible.
    EXPECT_EQ(q.velocity, sf::Vector2f(2.0f, -2.0f));
    EXPECT_FLOAT_EQ(q.centre().y, r.yMin + (r.yMax - r.yMin) * 0.5f);
    EXPECT_FLOAT_EQ(q.centre().x, r.xMin);
}

struct SpeedCase {
    unsigned width, height;
    float radius, speed, holeFraction;
};

void PrintTo(const SpeedCase& c, std::ostream* out)
{
    *out << c.width << "x" << c.height << " r " << c.radius << " speed " << c.speed;
}

class RandomStarts : public testing::TestWithParam<SpeedCase> {};

// Over many seeds: the tracked particle moves at exactly `speed`, never
// upwards, and every particle starts in the box, in the left half's range or
// shifted right by the coin.
TEST_P(RandomStarts, StayInsideTheirRegionAtTheirSpeed)
{
    const SpeedCase& c = GetParam();
    int shifted = 0, unshifted = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        std::mt19937 engine(seed);
        const TelegraphBox box(c.width, c.height, c.holeFraction, engine);
        const Particle p = trackedStart(box, c.radius, c.speed, tracked, engine);
        const std::vector<Particle> others = otherStart(box, c.radius, c.speed, other, engine);

        ASSERT_GE(p.velocity.y, 0.0f);
        ASSERT_NEAR(std::hypot(p.velocity.x, p.velocity.y), c.speed, 1e-6f * c.speed);

        ASSERT_GE(box.upperPieceLength, box.wallThickness);
        // The lower piece gets a small tolerance for float rounding, which can leave it a trace
        // shorter than the wall thickness when the hole is drawn at its lowest place.
        ASSERT_GE(box.lowerPieceLength, box.wallThickness - 1e-3f);

        const TelegraphBox::Region r = box.startRegion(c.radius);
        std::vector<Particle> all = others;
        all.push_back(p);
        for (const Particle& q : all) {
            const float x = q.centre().x, y = q.centre().y;
            ASSERT_GE(y, r.yMin);
            ASSERT_LE(y, r.yMax);
            const bool inLeftRange = x >= r.xMin && x <= r.xMax;
            // The two ranges can overlap: for radius 7 on the 1920 x 1080 screen the left one ends
            // at 491 and the shifted one begins at 451. A centre in the overlap counts as shifted,
            // so `unshifted` counts only those that lie clearly left.
            const bool inShiftedRange = x >= r.xMin + r.shift && x <= r.xMax + r.shift;
            ASSERT_TRUE(inLeftRange || inShiftedRange) << x;
            (inShiftedRange ? shifted : unshifted)++;
            // The limit holds for each component, not for the speed: a particle with both at their
            // extreme moves at sqrt(2) times c.speed.
            ASSERT_LE(std::fabs(q.velocity.x), c.speed);
            ASSERT_LE(std::fabs(q.velocity.y), c.speed);
        }
    }
    // The coin falls both ways.
    EXPECT_GT(shifted, 0);
    EXPECT_GT(unshifted, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, RandomStarts, testing::Values(
    SpeedCase{1920, 1080, 7.0f, 5.0f, 0.1f},
    SpeedCase{1920, 1080, 25.0f, 20.0f, 0.4f},
    SpeedCase{1366, 768, 3.0f, 1.0f, 0.0f},
    SpeedCase{1024, 600, 10.0f, 0.3f, 0.05f}));

struct CountCase {
    float radius;
    std::size_t count;
};

// Names the case in test listings and failures.
void PrintTo(const CountCase& c, std::ostream* out) { *out << "radius " << c.radius; }

class OtherParticleCount : public testing::TestWithParam<CountCase> {};

TEST_P(OtherParticleCount, IsFourHundredOverTheRadiusTruncated)
{
    EXPECT_EQ(otherParticleCount(GetParam().radius), GetParam().count);
}

// The rows cover the edges of the division: 400 gives the last single particle, 401 falls below
// one and truncates to 0, and a radius of zero or less gives none. For 1e-30 the quotient, 4e32,
// does not fit a std::size_t, and the count stays at its maximum.
INSTANTIATE_TEST_SUITE_P(Radii, OtherParticleCount, testing::Values(
    CountCase{3.0f, 133}, CountCase{5.0f, 80}, CountCase{7.0f, 57}, CountCase{25.0f, 16},
    CountCase{1.0f, 400}, CountCase{400.0f, 1}, CountCase{401.0f, 0}, CountCase{0.0f, 0},
    CountCase{-5.0f, 0}, CountCase{1e-30f, std::numeric_limits<std::size_t>::max()}));

// With no hole the two pieces meet end to end, and the hole's two edges
// lie on one line.
TEST(TelegraphBox, AClosedPartition)
{
    std::mt19937 engine(3);
    const TelegraphBox box(1920, 1080, 0.0f, engine);
    EXPECT_EQ(box.holeWidth, 0.0f);
    const sf::RectangleShape& upper = box.walls[TelegraphBox::upperPiece].shape;
    const sf::RectangleShape& lower = box.walls[TelegraphBox::lowerPiece].shape;
    EXPECT_FLOAT_EQ(upper.getPosition().y + upper.getSize().y, lower.getPosition().y);
    EXPECT_FLOAT_EQ(upper.getSize().y + lower.getSize().y, box.boxSide);
    // Segments 1 and 4 are the hole's upper and lower edge. They are compared exactly, since a
    // closed hole must leave no gap between them, not even one of rounding.
    EXPECT_EQ(box.segments[1].start.y, box.segments[4].start.y);
}

// A hole wider than the inside of the box opens the whole inside.
TEST(TelegraphBox, AHoleWiderThanTheBoxOpensItsWholeInside)
{
    // 0.9 of the height would be 972, more than the 820.8 between the outer walls, so the hole is
    // cut to that. The pieces keep just the wall thickness, (864 - 820.8) / 2 = 21.6 each, which
    // leaves the hole a single possible place.
    ConstantEngine engine = middleDraws;
    const TelegraphBox box(1920, 1080, 0.9f, engine);
    EXPECT_FLOAT_EQ(box.holeWidth, 864.0f - 2 * 21.6f);
    EXPECT_NEAR(box.upperPieceLength, 21.6f, 1e-3f);
    EXPECT_NEAR(box.lowerPieceLength, 21.6f, 1e-3f);
}

}  // namespace
