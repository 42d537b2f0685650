// The telegraph box's frame step against the same order written with the
// literal pair and wall loops: every velocity and position equal to the bit.
#include "TelegraphStep.h"

#include "LiteralFrameStep.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

// Comparing bytes is stricter than ==: 0.0f and -0.0f differ here, though == calls them equal,
// while a NaN matches a NaN of the same bits.
bool sameBits(sf::Vector2f a, sf::Vector2f b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameBits(const Particle& a, const Particle& b)
{
    return sameBits(a.velocity, b.velocity) && sameBits(a.centre(), b.centre());
}

struct TelegraphCase {
    const char* name;
    float radius, speed, holeFraction;
    unsigned seed;
    int frames;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const TelegraphCase& c, std::ostream* out) { *out << c.name; }

class FastTelegraphStep : public testing::TestWithParam<TelegraphCase> {};

TEST_P(FastTelegraphStep, EqualsTheLiteralOrderToTheBit)
{
    const TelegraphCase& c = GetParam();
    // One engine goes through the box, the tracked particle and the others in turn, so the seed
    // fixes the whole start, and reordering these calls can change it.
    std::mt19937 engine(c.seed);
    const TelegraphBox box(1920, 1080, c.holeFraction, engine);
    Particle tracked = trackedStart(box, c.radius, c.speed, sf::Color::Red, engine);
    std::vector<Particle> others = otherStart(box, c.radius, c.speed, sf::Color::Blue, engine);
    // Copied before the first step, so both runs start from the same bits.
    Particle literalTracked = tracked;
    std::vector<Particle> literalOthers = others;
    const sf::Vector2f startVelocity = tracked.velocity;

    // Neither run is ever reset to the other, so a difference in one bit would carry on into later
    // frames; checking after every frame makes the failure name the first one.
    for (int frame = 0; frame < c.frames; ++frame) {
        stepTelegraph(tracked, others, box);
        literalStepTelegraph(literalTracked, literalOthers, box);
        ASSERT_TRUE(sameBits(tracked, literalTracked)) << "tracked, after frame " << frame;
        for (std::size_t i = 0; i < others.size(); ++i)
            ASSERT_TRUE(sameBits(others[i], literalOthers[i]))
                << "particle " << i << ", after frame " << frame;
    }
    EXPECT_NE(tracked.velocity, startVelocity) << "the tracked particle must have bounced";
}

// radius, speed, hole: the launcher's defaults and ends of its ranges, and
// (beyond them) many small particles.
INSTANTIATE_TEST_SUITE_P(
    Table, FastTelegraphStep,
    testing::Values(TelegraphCase{"Defaults", 25, 20, 0.39976f, 1, 5000},
                    TelegraphCase{"SmallestSlowest", 15, 5, 0, 2, 5000},
                    TelegraphCase{"LargestFastest", 30, 20, 0.78f, 3, 5000},
                    TelegraphCase{"ManySmallParticles", 1, 8, 0.2f, 4, 300}),
    [](const testing::TestParamInfo<TelegraphCase>& info) {
        // This becomes part of the test's name, so names in the table must be unique and made of
        // letters, digits or underscores.
        return std::string(info.param.name);
    });

}  // namespace
