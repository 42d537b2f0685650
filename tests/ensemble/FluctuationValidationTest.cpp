// The fluctuation demonstration against its theories: the small volume's
// count, over runs of the program's own physics (the spread start, the frame
// step, the counting ticks), has the binomial variance narrowed by the
// hard-disc factor, and falls back to its mean in the relaxation time of the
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

// The launcher's defaults of the demonstration, 32 runs of 100 s each
// (some 4500 counts, 800 correlation times).
// Budgets, written before the test first ran:
// - variance: four jackknife standard errors over the runs, and 5 % of the
//   law for the models: the bulk hard-disc factor S (7 % at this packing)
//   in a box of a dozen discs, whose walls it does not know, and the room's
//   share p (1 %);
// - correlation time (1/e): four jackknife standard errors, and 20 % of the
//   theory: the decay theory's dilute rate, a relaxation that is not one
//   exponential below a tick (discs flickering in the hole), the start's
//   square velocities relaxing, and the 1/e time read between ticks of 2/3 s.
TEST(FluctuationValidation, VarianceAndCorrelationTimeFollowTheirTheories)
{
    const ScreenSize screen{1920, 1080};
    const ParameterValues p{500, 2.0f, 5.0f, 0.15f, 0.1f};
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

    holdsToTheory("variance", m.variance, m.varianceError, t.variance, 0.05);
    holdsToTheory("correlation_time", m.correlationTime, m.correlationTimeError,
                  t.correlationTime, 0.2);
}

}  // namespace
