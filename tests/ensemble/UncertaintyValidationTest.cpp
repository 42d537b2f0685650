// The ± the windows show, checked by Monte Carlo over single runs of the
// program's own physics: the share of runs whose value ± its standard error
// covers the long-run value, against the 68.3 % a standard error claims.
// Seeds move with MOLBOX_FIRST_SEED (FirstSeed.h). The full table, on more
// gases and screens, is scripts/dev/coverage.sh's (docs/uncertainty.md).
#include "AnimationTime.h"
#include "ArrivalMode.h"
#include "Coverage.h"
#include "DecayMode.h"
#include "Ensemble.h"
#include "EnsembleStatistics.h"
#include "FirstSeed.h"
#include "GasEnsemble.h"
#include "TelegraphEnsemble.h"
#include "TelegraphRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

const ScreenSize screen{1920, 1080};

std::size_t jobs()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

// The budget, written before the first run: three binomial standard
// deviations of a share over `runs` runs (one such test in 370 fails by
// chance), plus how far the ideal model's own share (summed exactly over
// its law, Coverage.h) and the share the comparison expects stand from
// 0.683: the ±1σ of a count is a Gaussian's only for large counts.
void coversAsClaimed(const char* name, const Coverage& c, double ideal, double expected)
{
    const double budget = 3 * c.claimedScatter() + std::fabs(ideal - oneSigmaShare) +
                          std::fabs(expected - oneSigmaShare);
    testing::Test::RecordProperty(std::string(name) + "_share", std::to_string(c.share()));
    testing::Test::RecordProperty(std::string(name) + "_ideal", std::to_string(ideal));
    testing::Test::RecordProperty(std::string(name) + "_budget", std::to_string(budget));
    EXPECT_NEAR(c.share(), oneSigmaShare, budget)
        << name << ": " << coverageText(c) << ", ideal model " << ideal;
}

// The fit's value and error over `runs` runs up to the fit tick.
template <class Mode>
void fits(const ParameterValues& p, std::size_t runs, std::vector<double>& values,
          std::vector<double>& errors)
{
    const std::uint64_t frames = fitSecond * frameRate + countingPeriod;
    const auto results = runEnsemble<GasRunResult>(
        runs, jobs(), movedSeed(1),
        [&](std::uint32_t seed) { return runGas<Mode>(p, screen, frameRate, frames, seed); },
        [](std::size_t) {});
    for (const GasRunResult& r : results) {
        values.push_back(r.fittedCoefficient);
        errors.push_back(r.fittedError);
    }
}

// Thin gases, where the discs leave independently of one another (the
// binomial error's model; the crowded defaults are in docs/uncertainty.md):
// 200 runs each of the decay's 300 discs of radius 1, and of 500 such discs
// arriving through the widest hole.
TEST(UncertaintyValidation, TheDecayConstantsErrorCoversAsItClaims)
{
    const ParameterValues p{300, 1.0f, 5.0f, 0.233333f, 0.04998f};
    std::vector<double> values, errors;
    fits<DecayMode>(p, 200, values, errors);
    const double longRun = meanAndSpread(values).mean;
    const double ideal = idealDecayCoverage(p.particleCount, std::exp(-longRun * fitTime));
    coversAsClaimed("decay", coverageOf(values, errors, longRun), ideal, oneSigmaShare);
}

TEST(UncertaintyValidation, TheArrivalRatesErrorCoversAsItClaims)
{
    const ParameterValues p{500, 1.0f, 5.0f, 0.5f, 0.1f};
    std::vector<double> values, errors;
    fits<ArrivalMode>(p, 200, values, errors);
    const double longRun = meanAndSpread(values).mean;
    const double ideal =
        idealArrivalCoverage(p.particleCount, longRun * fitTime / double(p.particleCount));
    coversAsClaimed("arrivals", coverageOf(values, errors, longRun), ideal, oneSigmaShare);
}

// The telegraph's defaults: the mean stay after a minute against the same
// run's after seven (100 runs); the two share the first minute, which the
// expected share takes in (StayCoverage).
TEST(UncertaintyValidation, TheMeanStaysErrorCoversAsItClaims)
{
    ParameterValues p;
    p.particleRadius = 25.0f;
    p.speed = 20.0f;
    p.holeFraction = 0.39976f;
    const auto runs = runEnsemble<TelegraphRunResult>(
        100, jobs(), movedSeed(1),
        [&](std::uint32_t seed) {
            return runTelegraph(p, screen, frameRate, 420 * frameRate, seed);
        },
        [](std::size_t) {});
    const StayCoverage c = stayCoverage(runs, 60.0);
    ASSERT_GT(c.values.size(), 90u) << "most runs change sides within a minute";
    const double longRun = meanAndSpread(c.ownLongRun).mean;
    coversAsClaimed("mean_stay", coverageOf(c.values, c.errors, c.ownLongRun),
                    idealStayCoverage(60.0 / longRun), c.expectedOwnShare);
}

}  // namespace
