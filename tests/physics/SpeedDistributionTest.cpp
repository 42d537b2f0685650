#include "SpeedDistribution.h"

#include "FirstSeed.h"
#include "SpeedSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Speeds of velocities at the middles of a fine grid over the square
// [-1, 1]^2: the start's law without sampling noise.
std::vector<double> squareGridSpeeds()
{
    constexpr int side = 400;
    std::vector<double> speeds;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j)
            speeds.push_back(std::hypot(-1 + (i + 0.5) * 2.0 / side, -1 + (j + 0.5) * 2.0 / side));
    return speeds;
}

// Speeds at the quantiles (i + 1/2) / n of the Rayleigh law with mean square m.
std::vector<double> rayleighQuantiles(std::size_t n, double m)
{
    std::vector<double> speeds;
    for (std::size_t i = 0; i < n; ++i)
        speeds.push_back(std::sqrt(-m * std::log(1 - (double(i) + 0.5) / double(n))));
    return speeds;
}

struct LawCase {
    const char* name;
    std::vector<double> speeds;
    double distance, distanceTolerance;
    double fourthMoment, fourthMomentTolerance;
};

void PrintTo(const LawCase& c, std::ostream* out) { *out << c.name; }

class SpeedLaws : public testing::TestWithParam<LawCase> {};

TEST_P(SpeedLaws, DistanceFromMaxwellAndFourthMoment)
{
    const LawCase& c = GetParam();
    EXPECT_NEAR(rayleighDistance(c.speeds), c.distance, c.distanceTolerance);
    EXPECT_NEAR(fourthMomentRatio(c.speeds), c.fourthMoment, c.fourthMomentTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpeedLaws,
    testing::Values(
        // One speed: F(1) = 1 - 1/e against a jump from 0 to 1 at 1.
        LawCase{"AllEqual", {1, 1, 1, 1}, 1 - std::exp(-1.0), 1e-12, 1, 1e-12},
        LawCase{"StandingAndMoving", {0, 2}, 0.5, 1e-12, 2, 1e-12},
        // The start's law is 0.1385 from Maxwell's (a million-point Monte Carlo
        // gives 0.13853) and has <v^4> / <v^2>^2 = (28/45) / (2/3)^2 = 1.4.
        LawCase{"SquareStart", squareGridSpeeds(), 0.1385, 1e-3, 1.4, 1e-4},
        // Maxwell's own speeds: the distance is half a step of the empirical
        // function, up to the sample's own mean square (off by the tail the
        // quantiles leave out); the moment ratio is 2 less that tail.
        LawCase{"MaxwellQuantiles", rayleighQuantiles(1000, 2.0), 0.0, 0.005, 2.0, 0.03}),
    [](const testing::TestParamInfo<LawCase>& info) { return std::string(info.param.name); });

TEST(SpeedDistribution, NoSpeedsOrNoMotionIsNoDistance)
{
    EXPECT_EQ(rayleighDistance({}), 0);
    EXPECT_EQ(rayleighDistance({0, 0, 0}), 0);
    EXPECT_EQ(fourthMomentRatio({}), 0);
    EXPECT_EQ(meanSquare({}), 0);
}

TEST(SpeedDistribution, CriticalDistanceFromTheMonteCarloTable)
{
    // The table's own points, and between two of them a value between theirs.
    EXPECT_NEAR(agreementDistance(5), 1.1452 / std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(agreementDistance(1000), 1.2864 / std::sqrt(1000.0), 1e-12);
    const double scaled60 = agreementDistance(60) * std::sqrt(60.0);
    EXPECT_GT(scaled60, 1.2641);
    EXPECT_LT(scaled60, 1.2698);
    // Beyond the table, its last value; below two speeds, no level at all.
    EXPECT_NEAR(agreementDistance(8000), 1.2935 / std::sqrt(8000.0), 1e-12);
    EXPECT_EQ(agreementDistance(1), std::numeric_limits<double>::infinity());
    EXPECT_EQ(agreementDistance(0), std::numeric_limits<double>::infinity());
    // Narrower with every disc more, from 2 to well beyond the table.
    for (std::size_t n = 2; n < 5000; ++n)
        ASSERT_LT(agreementDistance(n + 1), agreementDistance(n)) << n;
}

TEST(SpeedDistribution, TooFewDiscsCannotTellTheStartFromMaxwellsLaw)
{
    // The start's law lies 0.1385 from Maxwell's: far beyond the critical
    // distance from the least tested count on, within it for a few discs.
    EXPECT_LT(agreementDistance(leastTestedSpeedCount), 0.1385 * 0.8);
    EXPECT_GT(agreementDistance(30), 0.1385 * 1.5);
}

// The agreement test runs at the level it names. Samples of N relaxed speeds
// are judged by the program's own check; the share of them that the check
// rejects (distance at or beyond agreementDistance) must be 1 %. Budget,
// written before the run: 4 standard deviations of the share, from the
// binomial error of the samples, sqrt(0.01 * 0.99 / M), and the table's own
// error, the binomial error of the 3 x 10^5 Monte Carlo samples behind each
// of its points, 0.018 % (with M = 20 000, 4 x 0.073 % = 0.29 %; a share
// outside falsely once in 16 000 for each row). Rows: Maxwell's law at the
// least tested count, between two of the table's points and at a point of
// it, and a gas of fixed energy, whose speeds are the relaxed vessel's.
struct LevelCase {
    const char* name;
    std::size_t count;
    bool fixedEnergy;
    std::uint32_t seed;
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class AgreementLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(AgreementLevel, RelaxedSpeedsFailTheCheckOnceInAHundred)
{
#ifdef MOLBOX_SANITIZED_BUILD
    constexpr int samples = 4000;
#else
    constexpr int samples = 20000;
#endif
    const LevelCase& c = GetParam();
    std::mt19937_64 engine(movedSeed(c.seed));
    const double critical = agreementDistance(c.count);
    int rejected = 0;
    for (int i = 0; i < samples; ++i) {
        const std::vector<double> speeds =
            c.fixedEnergy ? fixedEnergySpeeds(c.count, engine) : maxwellSpeeds(c.count, engine);
        rejected += !(rayleighDistance(speeds) < critical);
    }
    const double level = 0.01;
    const double tableError = std::sqrt(level * (1 - level) / 3e5);
    const double sampleError = std::sqrt(level * (1 - level) / samples);
    const double budget = 4 * std::hypot(sampleError, tableError);
    const double share = double(rejected) / samples;
    RecordProperty("rejected_share", std::to_string(share));
    RecordProperty("budget", std::to_string(budget));
    EXPECT_NEAR(share, level, budget) << rejected << " of " << samples << " rejected";
}

INSTANTIATE_TEST_SUITE_P(Table, AgreementLevel,
                         testing::Values(LevelCase{"MaxwellAtTheLeastTestedCount",
                                                   leastTestedSpeedCount, false, 1},
                                         LevelCase{"MaxwellBetweenTablePoints", 400, false, 2},
                                         LevelCase{"MaxwellFewDiscs", 12, false, 3},
                                         LevelCase{"FixedEnergy", 70, true, 4}),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SpeedDistribution, EquilibriumFourthMomentOfAFixedEnergy)
{
    EXPECT_DOUBLE_EQ(equilibriumFourthMomentRatio(1), 1);  // one disc keeps its speed
    EXPECT_DOUBLE_EQ(equilibriumFourthMomentRatio(250), 500.0 / 251);
    EXPECT_NEAR(equilibriumFourthMomentRatio(1000000), 2, 1e-5);
}

TEST(SpeedDistribution, RayleighDensityIsTheSlopeOfItsDistribution)
{
    const double m = 3.0, v = 1.7, h = 1e-6;
    EXPECT_NEAR((rayleighCdf(v + h, m) - rayleighCdf(v - h, m)) / (2 * h), rayleighDensity(v, m),
                1e-7);
    EXPECT_EQ(rayleighCdf(0, m), 0);
}

TEST(SpeedDistribution, HistogramIsADensityOverItsBins)
{
    const SpeedHistogram h = speedHistogram({0.5, 1.5, 1.5, 3.9, 4.0}, 4.0, 4);
    ASSERT_EQ(h.density.size(), 4u);
    EXPECT_DOUBLE_EQ(h.binWidth(), 1.0);
    EXPECT_DOUBLE_EQ(h.binCentre(2), 2.5);
    // Five speeds, bins one wide; 4.0 is at the end and falls into none.
    EXPECT_DOUBLE_EQ(h.density[0], 0.2);
    EXPECT_DOUBLE_EQ(h.density[1], 0.4);
    EXPECT_DOUBLE_EQ(h.density[2], 0.0);
    EXPECT_DOUBLE_EQ(h.density[3], 0.2);

    const SpeedHistogram none = speedHistogram({}, 4.0, 4);
    EXPECT_EQ(none.density, std::vector<double>(4, 0.0));
    const SpeedHistogram still = speedHistogram({0, 0}, 0.0, 4);
    EXPECT_EQ(still.density, std::vector<double>(4, 0.0));
}

}  // namespace
