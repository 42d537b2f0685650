#include "SpeedDistribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

TEST(SpeedDistribution, CriticalDistanceAtOnePercent)
{
    // Stephens: 1.628 / (sqrt N + 0.12 + 0.11 / sqrt N).
    EXPECT_NEAR(agreementDistance(100), 1.628 / 10.131, 1e-9);
    EXPECT_NEAR(agreementDistance(1000), 0.0513, 1e-4);
    EXPECT_EQ(agreementDistance(0), std::numeric_limits<double>::infinity());
    // The start's law can be told from Maxwell's from about 140 discs on.
    EXPECT_GT(agreementDistance(130), 0.1385);
    EXPECT_LT(agreementDistance(150), 0.1385);
}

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
