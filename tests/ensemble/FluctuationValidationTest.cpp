// The fluctuation demonstration against its law and its window's own
// values: the small volume's count, over runs of the program's own physics
// (the spread start, the frame step, the counting ticks after the gas has
// settled), has the binomial variance narrowed by the factor of hard discs
// as crowded as the frame step's, where the window shows that law; and the
// variance the window shows on each run, with its standard error, covers the
// runs' pooled value as often as it claims. Seeds move with
// MOLBOX_FIRST_SEED (FirstSeed.h).
#include "AnimationTime.h"
#include "CountingTick.h"
#include "Ensemble.h"
#include "FirstSeed.h"
#include "FluctuationEnsemble.h"
#include "FluctuationMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <thread>

namespace {

std::string shown(double value)
{
    std::ostringstream text;
    text << std::setprecision(6) << value;
    return text.str();
}

// A measurement within four of its standard errors and a share `model` of
// the expected value, both recorded as test properties.
void holdsToTheory(const std::string& name, double measured, double error, double expected,
                   double model)
{
    const double budget = 4 * error + model * expected;
    testing::Test::RecordProperty(name, shown(measured));
    testing::Test::RecordProperty(name + "_error", shown(error));
    testing::Test::RecordProperty(name + "_expected", shown(expected));
    testing::Test::RecordProperty(name + "_budget", shown(budget));
    EXPECT_NEAR(measured, expected, budget) << name;
}

// A gas the demonstration runs, and the share of its law's variance that
// the models may miss by.
struct FluctuationCase {
    const char* name;
    ScreenSize screen;
    ParameterValues parameters;
    std::size_t runs;
    double seconds;
    double varianceModel;  // of the law's variance
    bool coverage;         // the window's own values checked on each run too
};

std::ostream& operator<<(std::ostream& out, const FluctuationCase& c) { return out << c.name; }

class FluctuationValidation : public testing::TestWithParam<FluctuationCase> {};

// Budgets, written before each row first ran: the pooled runs' variance
// within four jackknife errors and a share of the law for its models:
// - the launcher's defaults (a thin gas, S near 1): 5 %: the bulk S in a
//   box of a dozen discs, whose walls it does not know, and the room's share
//   p (1 %);
// - a gas as crowded as the law is shown for (1000 discs of radius 5, eta_s
//   0.08): 10 %, the band within which long runs confirm the law where the
//   window shows it: the layer at the walls, where a disc has fewer
//   neighbours, widens the small volume's count by (4/3) rho sigma^3 times
//   its walls' length over its room at the second virial order, and hard
//   discs of the frame step's excluded area stand in for its discs beyond it.
// The window's own estimate on each single run (the defaults on 1366x768, 48
// runs of 180 s each): its mean within 10 % of the pooled runs' variance (the
// corrections' bias at some 40 correlation times, a few %, and the pooled
// value's own error), and its ±1 standard error covering the pooled value in
// 68.3 % of the runs within 3 binomial standard errors of 48 runs (20
// points) and 7 points for the shape of an estimate of few independent
// counts; the correlation time's ±1 standard error likewise.
TEST_P(FluctuationValidation, VarianceFollowsTheLawAndTheShownErrorsCoverIt)
{
    const FluctuationCase& c = GetParam();
    const ParameterValues& p = c.parameters;
    const auto frames = static_cast<std::uint64_t>(c.seconds * frameRate);
    const auto counts = runEnsemble<countseries::Series>(
        c.runs, std::max(1u, std::thread::hardware_concurrency()), movedSeed(1),
        [&](std::uint32_t seed) { return runFluctuation(p, c.screen, frameRate, frames, seed); },
        [](std::size_t) {});
    const Vessel vessel(c.screen.width, c.screen.height, p.smallVolumeFraction, p.holeFraction);
    const fluctuation::Theory t =
        fluctuation::theory(vessel, p.particleCount, p.particleRadius, p.speed, frameRate);
    ASSERT_EQ(fluctuation::lawReach(t, p.particleCount), fluctuation::LawReach::Holds);
    const double tick = double(countingPeriod) / double(frameRate);
    const FluctuationMeasurement m =
        measureFluctuations(counts, frameRate, longRunLags(t, counts, frameRate));
    holdsToTheory("variance", m.variance, m.varianceError, t.variance, c.varianceModel);
    if (!c.coverage)
        return;
    const LessonCoverage lesson =
        lessonCoverage(counts, frameRate, fluctuation::countWindow(t, tick), c.seconds, m);
    testing::Test::RecordProperty("shown_variance_share", shown(lesson.variance));
    testing::Test::RecordProperty("variance_covered", shown(lesson.varianceCovered));
    testing::Test::RecordProperty("correlation_time_covered", shown(lesson.correlationTimeCovered));
    ASSERT_EQ(lesson.shown, c.runs);
    EXPECT_NEAR(lesson.variance, 1.0, 0.10);
    const double band = 3 * std::sqrt(0.683 * 0.317 / double(c.runs)) + 0.07;
    EXPECT_NEAR(lesson.varianceCovered, 0.683, band);
    EXPECT_NEAR(lesson.correlationTimeCovered, 0.683, band);
}

INSTANTIATE_TEST_SUITE_P(
    Gases, FluctuationValidation,
    testing::Values(FluctuationCase{"Defaults", {1366, 768}, {500, 2.0f, 5.0f, 0.15f, 0.1f}, 48,
                                    180, 0.05, true},
                    FluctuationCase{"Crowded", {1920, 1080}, {1000, 5.0f, 5.0f, 0.15f, 0.1f}, 24,
                                    120, 0.10, false}),
    [](const testing::TestParamInfo<FluctuationCase>& info) { return std::string(info.param.name); });

}  // namespace
