// What one series of counts says of its process: on autoregressive series of
// known variance and integrated time, the estimates are right on average and
// their stated ±1 standard errors cover the truth as often as they claim.
#include "CountSeries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// A series x_{i+1} = a x_i + noise about 1000, of variance sd^2 and
// autocorrelation a^k: its integrated time is (1 + a) / (2 (1 - a)) ticks.
struct Autoregressive {
    double a;
    double sd;
    double integratedTicks() const { return (1 + a) / (2 * (1 - a)); }
    double variance() const { return sd * sd + 1.0 / 12; }  // rounding to counts adds 1/12

    countseries::Series series(std::size_t n, std::mt19937& engine) const
    {
        std::normal_distribution<double> noise(0.0, sd * std::sqrt(1 - a * a));
        std::normal_distribution<double> start(0.0, sd);
        countseries::Series s;
        double x = start(engine);
        for (std::size_t i = 0; i < n; ++i) {
            s.push_back(static_cast<std::uint64_t>(std::llround(1000 + x)));
            x = a * x + noise(engine);
        }
        return s;
    }
};

// Pooled long series: both values within four of their own standard errors.
TEST(CountSeries, PooledSeriesFindTheVarianceAndTheIntegratedTime)
{
    const Autoregressive process{std::exp(-1.0 / 6), 10};
    std::mt19937 engine(7);
    std::vector<countseries::Series> runs;
    for (int r = 0; r < 20; ++r)
        runs.push_back(process.series(20000, engine));
    const auto e = countseries::estimateSeries(runs, countseries::windowFor(3 * 6.0));
    ASSERT_TRUE(e.estimated());
    EXPECT_NEAR(e.mean, 1000, 0.5);
    EXPECT_NEAR(e.variance, process.variance(), 4 * e.varianceError);
    EXPECT_NEAR(e.integratedTime, process.integratedTicks(), 4 * e.integratedTimeError);
}

// Single short series, as a lesson gives them (n from 12 to 100 integrated
// times, the window four expected times wide): over 600 series each, the
// mean variance is within `bias` of the truth and each ±1 standard error
// covers the truth in 68.3 % of the series within 3 binomial standard
// errors of 600 series (5.7 points) and 7 points for the shape of an
// estimate of few independent counts. The bias budget: 5 %, and 10 % for
// the shortest series shown (n = 3 W), where the correction for the mean
// (a sixth of the variance) carries some ±100 % of its own noise and is
// bounded below.
struct ShortSeries {
    const char* name;
    double ticks;  // the process's expected integrated time
    std::size_t length;
    double bias;
};

class CountSeriesCoverage : public testing::TestWithParam<ShortSeries> {};

TEST_P(CountSeriesCoverage, StandardErrorsCoverAsOftenAsTheyClaim)
{
    const ShortSeries c = GetParam();
    const double a = (2 * c.ticks - 1) / (2 * c.ticks + 1);  // integrated time c.ticks
    const Autoregressive process{a, 3.5};
    std::mt19937 engine(11);
    const int series = 600;
    double variance = 0, time = 0;
    int shown = 0, varianceCovered = 0, timeCovered = 0;
    for (int i = 0; i < series; ++i) {
        const auto e = countseries::estimateSeries(process.series(c.length, engine),
                                                   countseries::windowFor(c.ticks));
        if (!e.estimated())
            continue;
        ++shown;
        variance += e.variance / process.variance();
        time += e.integratedTime / process.integratedTicks();
        varianceCovered += std::abs(e.variance - process.variance()) <= e.varianceError;
        timeCovered += std::abs(e.integratedTime - process.integratedTicks()) <= e.integratedTimeError;
    }
    ASSERT_EQ(shown, series) << "every series is long enough for its window";
    const double band = 3 * std::sqrt(0.683 * 0.317 / series) + 0.07;
    EXPECT_NEAR(variance / shown, 1.0, c.bias);
    EXPECT_NEAR(double(varianceCovered) / shown, 0.683, band);
    EXPECT_NEAR(double(timeCovered) / shown, 0.683, band);
    // The integrated time of a window four times as wide reads short by the
    // tail it leaves out and by the mean's correction's own noise: within 15 %.
    EXPECT_NEAR(time / shown, 1.0, 0.15);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, CountSeriesCoverage,
    testing::Values(ShortSeries{"TwelveTimes", 6.0, 72, 0.10},
                    ShortSeries{"ThirtyTimes", 6.0, 180, 0.05},
                    ShortSeries{"HundredTimes", 6.0, 600, 0.05},
                    ShortSeries{"SlowProcess", 20.0, 600, 0.05}),
    [](const testing::TestParamInfo<ShortSeries>& info) { return std::string(info.param.name); });

// Too short for its window, or not varying: nothing is estimated.
TEST(CountSeries, NoEstimateWithoutRoomForTheWindowOrWithoutVariation)
{
    std::mt19937 engine(3);
    const Autoregressive process{0.8, 3};
    EXPECT_FALSE(countseries::estimateSeries(process.series(59, engine), 20).estimated());
    EXPECT_TRUE(countseries::estimateSeries(process.series(60, engine), 20).estimated());
    EXPECT_FALSE(countseries::estimateSeries(countseries::Series(500, 7), 10).estimated());
    EXPECT_FALSE(countseries::estimateSeries(countseries::Series{}, 10).estimated());
    EXPECT_EQ(countseries::windowFor(INFINITY), 0u);
    EXPECT_EQ(countseries::windowFor(NAN), 0u);
}

}  // namespace
