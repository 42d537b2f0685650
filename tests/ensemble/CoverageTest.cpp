// How often value ± error covers a value, and the ideal models' shares.
#include "Coverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Coverage, CountsTheRunsWhoseIntervalHoldsTheValueEdgesIncluded)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Coverage c = coverageOf({1.0, 1.5, 2.0, 3.0, 0.0, 1.0}, {0.5, 0.5, 0.5, 0.5, inf, nan},
                                  1.0);
    EXPECT_EQ(c.runs, 6u);
    EXPECT_EQ(c.covered, 2u) << "1.0 and 1.5 (at the edge); an error that is no number covers nothing";
    EXPECT_NEAR(c.share(), 1.0 / 3.0, 1e-12);

    const Coverage own = coverageOf({1.0, 2.0}, {0.1, 0.1}, std::vector<double>{1.05, 1.0});
    EXPECT_EQ(own.covered, 1u) << "each run against its own value";
    const Coverage of400{0, 400};
    EXPECT_NEAR(of400.claimedScatter(), std::sqrt(0.682689 * 0.317311 / 400), 1e-12);
}

// For large counts every ideal interval is a Gaussian's ±1σ; for small
// ones it departs from 0.683 by amounts worked out by hand from the laws.
TEST(Coverage, IdealModelsTendToTheGaussiansShare)
{
    EXPECT_NEAR(idealDecayCoverage(100000, 0.8), 0.683, 0.01);
    EXPECT_NEAR(idealArrivalCoverage(100000, 0.04), 0.683, 0.01);
    EXPECT_NEAR(idealStayCoverage(2000), 0.683, 0.01);
    // A Poisson count of mean 10: D from 6 to 12 keeps |10 - D| <= 10 / sqrt(D)
    // (5 misses by 5 > 4.47, 13 by 3 > 2.77), and so does D = 1, whose
    // error is as large as its mean stay (9 <= 10).
    double covered = 0, any = 0;
    for (int k = 1; k < 100; ++k) {
        const double w = std::exp(k * std::log(10.0) - 10.0 - std::lgamma(k + 1.0));
        any += w;
        covered += (k == 1 || (k >= 6 && k <= 12)) ? w : 0;
    }
    EXPECT_NEAR(idealStayCoverage(10), covered / any, 1e-9);
    // Two discs, each still there with the chance 1/2: only n = 1 (of the
    // chance 1/2) has an interval, and it is centred on the truth ln 2.
    EXPECT_NEAR(idealDecayCoverage(2, 0.5), 0.5, 1e-12);
    EXPECT_EQ(idealDecayCoverage(100, 1.0), 0.0) << "nothing leaves: no interval";
}

}  // namespace
