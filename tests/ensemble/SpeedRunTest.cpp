#include "SpeedRun.h"

#include "AnimationTime.h"
#include "CountingTick.h"
#include "SpeedDistribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<double> tickTimes(std::size_t ticks)
{
    std::vector<double> times;
    for (std::size_t i = 0; i < ticks; ++i)
        times.push_back(animationTime(i * countingPeriod, 30));
    return times;
}

// 2 - 0.6 exp(-t / T) at the ticks, as the fourth moment ratio relaxes.
std::vector<double> relaxing(double relaxationTime, std::size_t ticks)
{
    std::vector<double> values;
    for (double t : tickTimes(ticks))
        values.push_back(2 - 0.6 * std::exp(-t / relaxationTime));
    return values;
}

// The same distances from the target on its other side.
std::vector<double> mirrored(std::vector<double> values)
{
    for (double& v : values)
        v = 4 - v;
    return values;
}

struct RelaxationCase {
    std::string name;
    std::vector<double> values;
    double expected;
};

void PrintTo(const RelaxationCase& c, std::ostream* out) { *out << c.name; }

class Relaxation : public testing::TestWithParam<RelaxationCase> {};

TEST_P(Relaxation, TimeToComeWithinOneOverEOfTheTarget)
{
    const RelaxationCase& c = GetParam();
    EXPECT_NEAR(relaxationTime(tickTimes(c.values.size()), c.values, 2.0), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Series, Relaxation,
    testing::Values(
        // Exponential between ticks, so found exactly between them.
        RelaxationCase{"ExponentialBetweenTicks", relaxing(3.0, 20), 3.0},
        RelaxationCase{"ExponentialOnATick", relaxing(4.0, 20), 4.0},
        // From above the target as from below.
        RelaxationCase{"FromAbove", mirrored(relaxing(3.0, 20)), 3.0},
        RelaxationCase{"NotWithinTheRuns", {1.4, 1.5, 1.6}, -1},
        RelaxationCase{"StartsAtTheTarget", {2, 1.9, 2}, -1},
        RelaxationCase{"NoTicks", {}, -1}),
    [](const testing::TestParamInfo<RelaxationCase>& info) { return info.param.name; });

TEST(SpeedRun, TheJackknifeOfIdenticalRunsHasNoSpread)
{
    const std::vector<double> times = tickTimes(20);
    std::vector<SpeedRunResult> runs(5);
    for (SpeedRunResult& r : runs)
        r.fourthMoments = relaxing(3.0, 20);
    // Collisions per disc at 2 per second: the 1/e point at 6 of them.
    for (SpeedRunResult& r : runs)
        for (double t : times)
            r.collisionsPerDisc.push_back(2 * t);
    const RelaxationEstimate e = fourthMomentRelaxation(runs, times, 2.0);
    EXPECT_NEAR(e.time, 3.0, 1e-9);
    EXPECT_NEAR(e.standardError, 0.0, 1e-9);
    EXPECT_NEAR(e.collisions, 6.0, 1e-9);
    EXPECT_NEAR(e.collisionsError, 0.0, 1e-9);

    // Runs that relax at different paces spread the estimate.
    runs[0].fourthMoments = relaxing(1.5, 20);
    runs[1].fourthMoments = relaxing(6.0, 20);
    const RelaxationEstimate spread = fourthMomentRelaxation(runs, times, 2.0);
    EXPECT_GT(spread.standardError, 0.1);
}

// A run of the program's own physics: it starts at the start's law and its
// speeds relax towards Maxwell's.
TEST(SpeedRun, ARunStartsSquareAndRelaxes)
{
    const ParameterValues p{400, 3.0f, 5.0f, 0, 0};
    const SpeedRunResult r = runSpeed(p, {1920, 1080}, 30, 600, 7);
    ASSERT_EQ(r.fourthMoments.size(), 31u);
    ASSERT_EQ(r.distances.size(), 31u);
    EXPECT_NEAR(r.fourthMoments.front(), 1.4, 0.15);
    EXPECT_GT(r.distances.front(), agreementDistance(400));
    EXPECT_GT(r.fourthMoments.back(), r.fourthMoments.front());
    EXPECT_TRUE(r.agreementTime);
    EXPECT_GT(r.meanFreeTime, 0);
    // The program's collisions grow tick by tick from none, and the agreement
    // and the whole run's time between them follow from them.
    ASSERT_EQ(r.collisionsPerDisc.size(), 31u);
    EXPECT_EQ(r.collisionsPerDisc.front(), 0.0);
    for (std::size_t i = 1; i < r.collisionsPerDisc.size(); ++i)
        EXPECT_GE(r.collisionsPerDisc[i], r.collisionsPerDisc[i - 1]);
    EXPECT_DOUBLE_EQ(r.collisionTime, 20.0 / r.collisionsPerDisc.back());
    ASSERT_TRUE(r.agreementCollisions);
    const std::size_t agreedTick = static_cast<std::size_t>(std::lround(*r.agreementTime * 1.5));
    EXPECT_DOUBLE_EQ(*r.agreementCollisions, r.collisionsPerDisc[agreedTick]);
}

}  // namespace
