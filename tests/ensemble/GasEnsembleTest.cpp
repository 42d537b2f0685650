#include "AnimationTime.h"
#include "DecayMode.h"
#include "EnsembleFormat.h"
#include "GasEnsemble.h"

#include <gtest/gtest.h>

#include <locale>

namespace {

const ScreenSize screen{1920, 1080};
const ParameterValues gas{300, 1.0f, 5.0f, 0.233333f, 0.04998f};
const GasMode decay{"Decay", "decay constant", "particles in the small volume", true};
const GasMode arrivals{"Arrivals", "arrival rate", "particles in the large volume", false};

// The runner's numbers keep a full stop whatever the program's locale.
TEST(EnsembleFormat, ValuesWithTheirErrorsInAnyLocale)
{
    const std::locale before = std::locale::global(std::locale("C.UTF-8"));
    EXPECT_EQ(withError(0.034567, 0.0012, 4), "0.0346 ± 0.0012");
    EXPECT_EQ(meanSd({2.5, 0.25, 3}, 1), "2.5 ± 0.2");
    EXPECT_EQ(fixed(-1.0 / 3.0, 3), "-0.333");
    std::locale::global(before);
}

// Each mode's theory starts where its window starts (every disc in the
// small volume) and heads for its share of the room, with the arrivals'
// curve the decay's mirror image.
TEST(GasEnsemble, TheoryStartsAtTheStartAndHeadsForTheShareOfTheRoom)
{
    const Vessel vessel(screen.width, screen.height, gas.smallVolumeFraction, gas.holeFraction);
    const std::vector<double> times{0.0, 30.0, 3000.0};
    const GasTheory d = gasTheory(vessel, gas, decay, times, Encounters::Collide);
    const GasTheory a = gasTheory(vessel, gas, arrivals, times, Encounters::Collide);
    const double N = 300;
    EXPECT_DOUBLE_EQ(d.expected[0], N);
    EXPECT_DOUBLE_EQ(a.expected[0], 0.0);
    EXPECT_LT(d.expected[1], N);
    EXPECT_NEAR(d.expected[1] + a.expected[1], N, 1e-9);
    EXPECT_NEAR(d.expected[2], equilibriumCount(decay, N, d.share), 1e-6);
    EXPECT_NEAR(a.expected[2], equilibriumCount(arrivals, N, a.share), 1e-6);
    EXPECT_GT(d.share, 0.0);
    EXPECT_LT(d.share, 0.5);
}

// Discs that never meet keep the start's square law whatever the density.
TEST(GasEnsemble, DiscsAloneKeepTheStartsLaw)
{
    const ParameterValues dense{1000, 3.0f, 5.0f, 0.233333f, 0.04998f};
    const Vessel vessel(screen.width, screen.height, dense.smallVolumeFraction,
                        dense.holeFraction);
    EXPECT_EQ(gasTheory(vessel, dense, decay, {0.0}, Encounters::Collide).regime.law,
              Velocities::Relaxed);
    EXPECT_EQ(gasTheory(vessel, dense, decay, {0.0}, Encounters::Alone).regime.law,
              Velocities::SquareStart);
}

// The runs reduce to one band tick by tick, and the fit and the deviation
// of only the runs that have them.
TEST(GasEnsemble, RunsReduceToTheirBandAndTheirFits)
{
    const Vessel vessel(screen.width, screen.height, gas.smallVolumeFraction, gas.holeFraction);
    std::vector<GasRunResult> runs;
    for (std::uint32_t seed = 1; seed <= 3; ++seed)
        runs.push_back(runGas<DecayMode>(gas, screen, frameRate, 200, seed));
    runs[0].fittedCoefficient = 0.03f;
    runs[1].fittedCoefficient = notFitted;
    runs[2].fittedCoefficient = 0.04f;
    runs[0].deviationTime.reset();
    runs[1].deviationTime.reset();
    runs[2].deviationTime = 4.0f;
    const GasEnsemble e = reduceGasRuns(runs, vessel);
    EXPECT_EQ(e.runs, 3u);
    ASSERT_EQ(e.times.size(), runs[0].counts.size());
    EXPECT_DOUBLE_EQ(e.times[1], double(20.0f / 30.0f));  // animation time is single precision
    EXPECT_EQ(e.fitted, (std::vector<double>{0.03f, 0.04f}));
    EXPECT_EQ(e.deviations, std::vector<double>{4.0});
    EXPECT_DOUBLE_EQ(e.band.mean[0], 300.0);
    EXPECT_EQ(e.smallMeanSquareSpeed.size(), e.times.size());
}

}  // namespace
