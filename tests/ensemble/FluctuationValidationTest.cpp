// The fluctuation demonstration against its theories: the small volume's
// count, over runs of the program's own physics (the spread start, the frame
// step, the counting ticks), has the binomial variance narrowed by the
// factor of hard discs as crowded as the frame step's, and falls back to its mean in the relaxation time of the
// two volumes' exchange. Seeds move with MOLBOX_FIRST_SEED (FirstSeed.h).
#include "AnimationTime.h"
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

// A gas the demonstration runs, and the share of its theory's values that
// the models may miss by.
struct FluctuationCase {
    const char* name;
    ParameterValues parameters;
    double varianceModel;         // of the law's variance
    bool shiftModel;              // plus half the frame step's shift of S
    double correlationTimeModel;  // of (1 - p) S / lambda; 0: not held
};

std::ostream& operator<<(std::ostream& out, const FluctuationCase& c) { return out << c.name; }

class FluctuationValidation : public testing::TestWithParam<FluctuationCase> {};

// 32 runs of 100 s each on 1920x1080 (at the defaults some 4500 counts and
// 800 correlation times). Budgets, written before each row first ran, are
// four jackknife standard errors over the runs and the models' shares:
//
// The launcher's defaults (a thin gas, S near 1):
// - variance: 5 % of the law: the bulk S (7 % from 1 at this packing) in a
//   box of a dozen discs, whose walls it does not know, and the room's
//   share p (1 %);
// - correlation time (1/e): 20 % of the theory: the decay theory's dilute
//   rate, a relaxation that is not one exponential below a tick (discs
//   flickering in the hole), the start's square velocities relaxing, and the
//   1/e time read between ticks of 2/3 s.
//
// A crowded gas (1000 discs of radius 7, eta 0.23), where S is well below 1
// and the frame step's softness raises it by more than a quarter:
// - variance: 9 % of the law for the walls and the share: the layer at the
//   walls, where a disc has fewer neighbours, widens the small volume's
//   count by (4/3) rho sigma^3 times its walls' length over its room at the
//   second virial order, 5.4 % here, taken as 8 % for the crowding beyond
//   that order; the share p, 1 % -- and half the shift from the S of hard
//   discs of radius 7 to that of the frame step's discs, for hard discs of
//   the same excluded area standing in for them beyond the second virial
//   order;
// - correlation time: not held. The crowded gas flows through the hole
//   faster than the decay theory's dilute rate (the decay demonstration's
//   dense gas); the runner reports it beside the theory.
TEST_P(FluctuationValidation, VarianceAndCorrelationTimeFollowTheirTheories)
{
    const FluctuationCase& c = GetParam();
    const ScreenSize screen{1920, 1080};
    const ParameterValues& p = c.parameters;
    constexpr std::size_t runs = 32;
    const std::uint64_t frames = 100 * frameRate;
    const auto counts = runEnsemble<std::vector<std::uint64_t>>(
        runs, std::max(1u, std::thread::hardware_concurrency()), movedSeed(1),
        [&](std::uint32_t seed) { return runFluctuation(p, screen, frameRate, frames, seed); },
        [](std::size_t) {});
    const FluctuationMeasurement m = measureFluctuations(counts, frameRate);
    const Vessel vessel(screen.width, screen.height, p.smallVolumeFraction, p.holeFraction);
    const fluctuation::Theory t =
        fluctuation::theory(vessel, p.particleCount, p.particleRadius, p.speed, frameRate);

    const double hardDiscs = fluctuation::hardDiscCompressibility(t.packing);
    const double shift = c.shiftModel ? std::abs(t.compressibility - hardDiscs) / 2 / t.compressibility : 0;
    holdsToTheory("variance", m.variance, m.varianceError, t.variance, c.varianceModel + shift);
    if (c.correlationTimeModel > 0)
        holdsToTheory("correlation_time", m.correlationTime, m.correlationTimeError,
                      t.correlationTime, c.correlationTimeModel);
}

INSTANTIATE_TEST_SUITE_P(
    Gases, FluctuationValidation,
    testing::Values(FluctuationCase{"Defaults", {500, 2.0f, 5.0f, 0.15f, 0.1f}, 0.05, false, 0.2},
                    FluctuationCase{"Crowded", {1000, 7.0f, 5.0f, 0.15f, 0.1f}, 0.09, true, 0}),
    [](const testing::TestParamInfo<FluctuationCase>& info) { return std::string(info.param.name); });

}  // namespace
