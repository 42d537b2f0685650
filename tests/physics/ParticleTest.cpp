/*
 * Checks how one disc is built, collides with another, bounces off a segment and moves. The
 * collision and segment rules are tables of cases: each case gives positions and velocities before
 * the call and the exact velocities expected after it. A run of random collisions adds what a
 * table can't show, that momentum and energy survive for arbitrary directions. Discs come from one
 * small helper, with radius 5 unless a test asks for another.
 */
#include "Particle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

Particle disc(sf::Vector2f centre, sf::Vector2f velocity, float radius = 5.0f)
{
    return Particle(centre, velocity, radius, sf::Color::Blue, 20);
}

TEST(Particle, ConstructionPutsTheCentreAtTheShapePosition)
{
    const Particle p = disc({100.5f, 200.25f}, {1.0f, -2.0f}, 7.0f);
    EXPECT_EQ(p.centre(), sf::Vector2f(100.5f, 200.25f));
    EXPECT_EQ(p.shape.getOrigin(), sf::Vector2f(7.0f, 7.0f));
    EXPECT_EQ(p.shape.getPointCount(), 20u);
    EXPECT_EQ(p.velocity, sf::Vector2f(1.0f, -2.0f));
    // The left edge is the centre less the radius, 100.5 - 7 = 93.5, and the width is twice the
    // radius. A circle shape of 20 points has corners at its far left and far right, so the
    // polygon is as wide as the true circle.
    EXPECT_NEAR(p.shape.getGlobalBounds().left, 93.5f, 1e-3f);
    EXPECT_NEAR(p.shape.getGlobalBounds().width, 14.0f, 1e-3f);
}

struct CollisionCase {
    const char* name;
    sf::Vector2f c1, v1, c2, v2;
    sf::Vector2f expectedV1, expectedV2;
};

// Names the case in test listings and failures.
void PrintTo(const CollisionCase& c, std::ostream* out) { *out << c.name; }

class ParticleCollision : public testing::TestWithParam<CollisionCase> {};

// Discs of equal mass swap the parts of their velocities along the line between the centres. In
// the head-on case the centres are 8 apart, within the reach of 10, and the closing speeds 3 and
// -3 change places. A distance of exactly 10 still counts as touching, while 10.001 does not.
// Equal centres give no line to swap along, so both velocities must stay as they were.
TEST_P(ParticleCollision, ChangesVelocitiesOnlyWhenTouchingAndApproaching)
{
    const CollisionCase& c = GetParam();
    Particle a = disc(c.c1, c.v1), b = disc(c.c2, c.v2);
    a.collide(b);
    EXPECT_EQ(a.velocity, c.expectedV1) << c.name;
    EXPECT_EQ(b.velocity, c.expectedV2) << c.name;
    EXPECT_EQ(a.centre(), c.c1) << "a collision never moves a disc";
}

// Radius 5: the discs touch at a distance of 10.
INSTANTIATE_TEST_SUITE_P(
    Table, ParticleCollision,
    testing::Values(
        CollisionCase{"equal centres and velocities", {50, 50}, {1, 1}, {50, 50}, {1, 1},
                      {1, 1}, {1, 1}},
        CollisionCase{"equal centres, different velocities", {50, 50}, {1, 0}, {50, 50}, {-1, 0},
                      {1, 0}, {-1, 0}},
        CollisionCase{"overlapping, moving apart", {50, 50}, {-1, 0}, {55, 50}, {1, 0},
                      {-1, 0}, {1, 0}},
        CollisionCase{"touching exactly, approaching", {50, 50}, {2, 0}, {60, 50}, {-1, 0},
                      {-1, 0}, {2, 0}},
        CollisionCase{"just out of reach", {50, 50}, {2, 0}, {60.001f, 50}, {-1, 0},
                      {2, 0}, {-1, 0}},
        CollisionCase{"head-on exchange", {50, 50}, {3, 0}, {58, 50}, {-3, 0}, {-3, 0}, {3, 0}},
        CollisionCase{"one at rest is hit", {50, 50}, {0, 4}, {50, 58}, {0, 0}, {0, 0}, {0, 4}},
        CollisionCase{"sliding past (perpendicular motion)", {50, 50}, {0, 1}, {58, 50}, {0, -1},
                      {0, 1}, {0, -1}}),
    [](const testing::TestParamInfo<CollisionCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in the name of a parameterised
        // case, so "head-on exchange" becomes "head_on_exchange". Names must also stay distinct
        // after this replacement.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(ParticleCollision, KeepsMomentumAndEnergyInRandomCollisions)
{
    std::mt19937 engine(20261215);
    // Offsets fill a square of half side 9.9, whose corners lie beyond the reach of 10. About 80 %
    // of the pairs touch and about half of those approach, so some 800 of the 2000 should collide,
    // well above the 500 asked for at the end.
    std::uniform_real_distribution<float> offset(-9.9f, 9.9f), speed(-5.0f, 5.0f);
    int collisions = 0;
    for (int i = 0; i < 2000; ++i) {
        Particle a = disc({100, 100}, {speed(engine), speed(engine)});
        Particle b = disc({100 + offset(engine), 100 + offset(engine)},
                          {speed(engine), speed(engine)});
        const sf::Vector2f momentum = a.velocity + b.velocity;
        const float energy = a.velocity.x * a.velocity.x + a.velocity.y * a.velocity.y +
                             b.velocity.x * b.velocity.x + b.velocity.y * b.velocity.y;
        const sf::Vector2f before = a.velocity;
        a.collide(b);
        collisions += a.velocity != before;
        const sf::Vector2f momentumAfter = a.velocity + b.velocity;
        const float energyAfter = a.velocity.x * a.velocity.x + a.velocity.y * a.velocity.y +
                                  b.velocity.x * b.velocity.x + b.velocity.y * b.velocity.y;
        EXPECT_NEAR(momentumAfter.x, momentum.x, 1e-4f);
        EXPECT_NEAR(momentumAfter.y, momentum.y, 1e-4f);
        // The tolerance grows with the energy, which can reach 4 * 25 = 100, and the added 1 keeps
        // it from shrinking to nothing for slow pairs.
        EXPECT_NEAR(energyAfter, energy, 1e-3f * (1 + energy));
    }
    EXPECT_GT(collisions, 500) << "the sample must actually exercise collisions";
}

struct SegmentCase {
    const char* name;
    sf::Vector2f centre, velocity;
    Segment segment;
    sf::Vector2f expected;
};

// Names the case in test listings and failures.
void PrintTo(const SegmentCase& c, std::ostream* out) { *out << c.name; }

class SegmentReflection : public testing::TestWithParam<SegmentCase> {};

// The disc counts as its bounding square, 5 to each side of the centre. With the centre at (97,
// 150) the square spans x from 92 to 102, so it crosses the line x = 100, and the velocity (2, 1)
// against the normal (-1, 0) becomes (-2, 1). Only the part along the normal changes sign.
TEST_P(SegmentReflection, ReflectsOnlyWhenTheSquareMeetsTheSegment)
{
    const SegmentCase& c = GetParam();
    Particle p = disc(c.centre, c.velocity);
    p.reflectFromSegment(c.segment);
    EXPECT_EQ(p.velocity, c.expected) << c.name;
}

// A vertical segment x = 100 from y = 100 to y = 200, sending particles left.
const Segment leftFace{{-1, 0}, {100, 100}, {100, 200}};
// A horizontal segment y = 100 from x = 100 to x = 120, sending particles up.
const Segment topEnd{{0, -1}, {100, 100}, {120, 100}};

// The rows cover each way to miss: the velocity points along or away from the face, the line lies
// outside the square, or the line crosses the square but the segment ends before it. At (100, 250)
// the square starts at y = 245, below the end at y = 200.
INSTANTIATE_TEST_SUITE_P(
    Table, SegmentReflection,
    testing::Values(
        SegmentCase{"square crosses the line, moving against the normal", {97, 150}, {2, 1},
                    leftFace, {-2, 1}},
        SegmentCase{"square touches the line exactly", {95, 150}, {2, 0}, leftFace, {-2, 0}},
        SegmentCase{"moving along the segment", {97, 150}, {0, 3}, leftFace, {0, 3}},
        SegmentCase{"moving away", {97, 150}, {-2, 0}, leftFace, {-2, 0}},
        SegmentCase{"line misses the square", {90, 150}, {2, 0}, leftFace, {2, 0}},
        SegmentCase{"line through the square, both ends above it", {100, 250}, {2, 0}, leftFace,
                    {2, 0}},
        SegmentCase{"line through the square, both ends below it", {100, 50}, {2, 0}, leftFace,
                    {2, 0}},
        SegmentCase{"end of a segment inside the square", {102, 202}, {1, 0}, leftFace,
                    {-1, 0}},
        SegmentCase{"horizontal end hit from below", {110, 97}, {1, 2}, topEnd, {1, -2}},
        SegmentCase{"horizontal end, both ends to the right", {90, 100}, {0, 2}, topEnd,
                    {0, 2}}),
    [](const testing::TestParamInfo<SegmentCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// Two frames add 2 * 1.5 to x and 2 * -0.5 to y. These values are exact in binary, so the centres
// can be compared without a tolerance.
TEST(Particle, MovesByItsVelocity)
{
    Particle p = disc({10, 20}, {1.5f, -0.5f});
    p.move();
    p.move();
    EXPECT_EQ(p.centre(), sf::Vector2f(13.0f, 19.0f));
}

}  // namespace
