/*
 * Checks the ensemble's arithmetic on samples small enough to work out by hand: spreads, bands
 * over runs, fitted slopes, dwell bins, ratios and batch errors. The inputs are made up, so no
 * simulation or random number takes part. Where a result is undefined, such as the spread of one
 * value or a slope through one point, the tests hold the functions to returning 0.
 */
#include "EnsembleStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

TEST(MeanAndSpread, SampleStandardDeviation)
{
    const MeanAndSpread m = meanAndSpread({2, 4, 4, 4, 5, 5, 7, 9});
    EXPECT_DOUBLE_EQ(m.mean, 5.0);
    // The squared distances from the mean 5 are 9, 1, 1, 1, 0, 0, 4 and 16, in all 32; the sample
    // form divides by 8 - 1 = 7.
    EXPECT_DOUBLE_EQ(m.sd, std::sqrt(32.0 / 7.0));
    EXPECT_EQ(m.count, 8u);
}

TEST(MeanAndSpread, NoValuesAndOneValueHaveNoSpread)
{
    EXPECT_EQ(meanAndSpread({}).count, 0u);
    EXPECT_DOUBLE_EQ(meanAndSpread({}).sd, 0.0);
    const MeanAndSpread one = meanAndSpread({3.5});
    EXPECT_DOUBLE_EQ(one.mean, 3.5);
    EXPECT_DOUBLE_EQ(one.sd, 0.0);
}

TEST(TickBand, TakesEachTickOverTheRuns)
{
    const TickBand band = tickBand({{10, 8, 6}, {10, 6, 2}, {10, 7, 4}});
    EXPECT_EQ(band.mean, (std::vector<double>{10, 7, 4}));
    // An inner list is one run, a position in it one tick. The second tick has 8, 6 and 7: mean 7,
    // squares 1 + 1 + 0 over 3 - 1, so a deviation of 1.
    EXPECT_EQ(band.sd, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(band.min, (std::vector<double>{10, 6, 2}));
    EXPECT_EQ(band.max, (std::vector<double>{10, 8, 6}));
}

struct RateCase {
    const char* name;
    double rate;
    TimeWindow window;
};

// googletest finds this by the argument's type and prints the name instead of the struct's bytes.
void PrintTo(const RateCase& c, std::ostream* os)
{
    *os << c.name;
}


class DecayRate : public testing::TestWithParam<RateCase> {};

// An exact exponential with a lag before it (the count lags the flow): the
// slope over the window is the rate, whatever the lag and the scale.
TEST_P(DecayRate, IsTheSlopeOfTheLogarithmOverTheWindow)
{
    const RateCase c = GetParam();
    std::vector<double> times, counts;
    for (int i = 0; i <= 20; ++i) {
        const double t = i * 2.0 / 3.0;
        times.push_back(t);
        // Ticks lie 2/3 s apart, so the first two (0 and 0.67 s) hold the flat lag. The windows
        // below start at 4/3 s or later and so see the exponential alone.
        counts.push_back(t < 1 ? 1000 : 1300 * std::exp(-c.rate * t));
    }
    EXPECT_NEAR(decayRateOfMean(times, counts, c.window), c.rate, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Windows, DecayRate,
                         testing::Values(RateCase{"fast", 0.3, {4.0 / 3, 16.0 / 3}},
                                         RateCase{"slow", 0.01, {4.0 / 3, 16.0 / 3}},
                                         RateCase{"late", 0.05, {6, 12}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecayRate, LeavesOutEmptyCountsAndPointsOutsideTheWindow)
{
    const std::vector<double> times{0, 1, 2, 3, 4, 5};
    const std::vector<double> counts{100, 50, 25, 12.5, 0, 1e9};
    // Leaves 50, 25 and 12.5 at 1, 2 and 3 s, which halve each second. The 0 at 4 s lies in the
    // window but has no logarithm; the 1e9 at 5 s lies past its end.
    EXPECT_NEAR(decayRateOfMean(times, counts, {1, 4.5}), std::log(2.0), 1e-12);
}

TEST(GrowthRate, IsTheSlopeOfTheCount)
{
    const std::vector<double> times{0, 1, 2, 3, 4};
    const std::vector<double> counts{0, 1, 42, 45, 48};
    EXPECT_DOUBLE_EQ(growthRateOfMean(times, counts, {2, 4}), 3.0);
}

TEST(LeastSquaresSlope, FewerThanTwoPointsGiveNoSlope)
{
    EXPECT_DOUBLE_EQ(leastSquaresSlope({1}, {5}), 0.0);
    // Two points at one abscissa have no spread to divide by, so they count as no slope too.
    EXPECT_DOUBLE_EQ(leastSquaresSlope({2, 2}, {1, 5}), 0.0);
}

TEST(DwellHistogram, CountsEachBinAndSharesTheTotalByTheExponentialLaw)
{
    const std::vector<double> dwells{0.1, 0.4, 0.6, 1.2, 3.7, 99};
    const double rate = 0.8, width = 0.5;
    const DwellHistogram h = dwellHistogram(dwells, rate, width, 4);
    // Four bins of 0.5 reach to 2: 0.1 and 0.4 fall in the first, 0.6 in the second, 1.2 in the
    // third, and 3.7 and 99 in none.
    EXPECT_EQ(h.observed, (std::vector<std::size_t>{2, 1, 1, 0}));
    ASSERT_EQ(h.expected.size(), 4u);
    const double inBins = std::accumulate(h.expected.begin(), h.expected.end(), 0.0);
    // The law shares out all 6 dwells, including the two past the last bin, so the bins expect 6
    // (1 - exp(-1.6)), about 4.79, and not 6.
    EXPECT_NEAR(inBins, 6 * (1 - std::exp(-rate * 4 * width)), 1e-12);
    EXPECT_NEAR(h.expected[1] / h.expected[0], std::exp(-rate * width), 1e-12);
}

TEST(RatioOfSums, IsTheRatioOfTheTotalsWithTheRunsSpreadAsItsError)
{
    EXPECT_DOUBLE_EQ(ratioOfSums({2, 4}, {1, 2}).value, 2.0);
    EXPECT_DOUBLE_EQ(ratioOfSums({2, 4}, {1, 2}).standardError, 0.0)
        << "runs in the same ratio do not scatter";
    // Runs of ratios 1 and 3 with equal weights: the ratio 2, and the
    // standard error of the mean of two values 1 and 3, which is 1.
    const Ratio r = ratioOfSums({1, 3}, {1, 1});
    EXPECT_DOUBLE_EQ(r.value, 2.0);
    EXPECT_NEAR(r.standardError, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(ratioOfSums({1}, {0}).value, 0.0) << "nothing to divide by";
}

TEST(BatchStandardError, IsTheSpreadOfTheBatchesOverTheRootOfTheirNumber)
{
    // Four runs of one tick; the quantity is the mean itself. Batches of two
    // runs: means 1 and 3, spread sqrt 2, error sqrt 2 / sqrt 2 = 1.
    const std::vector<std::vector<double>> series{{0}, {2}, {2}, {4}};
    const auto first = [](const std::vector<double>& mean) { return mean[0]; };
    EXPECT_NEAR(batchStandardError(series, 2, first), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(batchStandardError(series, 1, first), 0.0) << "one batch has no spread";
    EXPECT_DOUBLE_EQ(batchStandardError(series, 5, first), 0.0) << "more batches than runs";
}

}  // namespace
