/*
 * Turns many runs of the speed demonstration into one printed table, a CSV file and a picture. The
 * runs are simulated first and collected in a vector, then reduced in one pass into separate
 * lists, because some quantities exist only for some runs. The fourth moment ratio is averaged
 * tick by tick over the runs, and its relaxation is set beside the mean free time of kinetic
 * theory.
 */
#include "SpeedEnsemble.h"

#include "AnimationTime.h"
#include "EnsembleFormat.h"
#include "EnsembleOutput.h"
#include "EnsembleRuns.h"
#include "EnsembleStatistics.h"
#include "SpeedTick.h"

#include <cmath>
#include <string>

namespace {

// The standard error of the mean of some values.
double standardError(const MeanAndSpread& m)
{
    // One value has no spread to judge by, so its error is given as 0. An sd of 0.6 over 9 values
    // gives 0.6 / 3 = 0.2.
    return m.count > 1 ? m.sd / std::sqrt(static_cast<double>(m.count)) : 0;
}

// "mean ± standard error (spread sd)".
std::string meanWithErrors(const MeanAndSpread& m, int decimals)
{
    return withError(m.mean, standardError(m), decimals) + " (spread " + fixed(m.sd, decimals) +
           ")";
}

}  // namespace

void reportSpeedEnsemble(const EnsembleOptions& o, const ParameterValues& p,
                         const std::vector<SpeedRunResult>& runs)
{
    std::vector<double> agreements, agreementCollisions, meanFreeTimes, collisionTimes;
    std::vector<double> startDistances, relativeSteps;
    std::vector<std::vector<double>> moments;
    std::size_t leftVessel = 0;
    for (const SpeedRunResult& r : runs) {
        leftVessel += r.leftVessel;
        // Runs without an agreement time are left out, so the mean agreement time below speaks
        // only for the runs that did agree.
        if (r.agreementTime) {
            agreements.push_back(*r.agreementTime);
            agreementCollisions.push_back(r.agreementCollisions.value_or(0));
        }
        meanFreeTimes.push_back(r.meanFreeTime);
        // A single infinite time would make the mean over all runs infinite.
        if (std::isfinite(r.collisionTime))
            collisionTimes.push_back(r.collisionTime);
        moments.push_back(r.fourthMoments);
        if (!r.distances.empty())
            startDistances.push_back(r.distances.front());
        relativeSteps.push_back(r.relativeStep);
    }
    const TickBand band = tickBand(moments);
    // The times are built from the band's own length, so the two can be paired index by index.
    const std::vector<double> times = tickTimes(band.mean.size(), countingPeriod);
    const double target = equilibriumFourthMomentRatio(p.particleCount);
    const RelaxationEstimate relaxation = fourthMomentRelaxation(runs, times, target);
    const MeanAndSpread tau = meanAndSpread(meanFreeTimes);
    const MeanAndSpread between = meanAndSpread(collisionTimes);

    header(o, "Speed distribution");
    row("mean free time tau, kinetic theory (4r, Enskog)", meanWithErrors(tau, 4) + " s");
    row("time between a disc's collisions in the program",
        collisionTimes.empty() ? "no collisions" : meanWithErrors(between, 4) + " s");
    // Rates are the inverse of times, so the ratio of collisions is tau over the measured time:
    // 0.5 s against 0.4 s gives 1.25, a quarter more collisions than the theory's.
    if (!collisionTimes.empty())
        row("program's collisions / kinetic theory's",
            fixed(tau.mean / between.mean, 3));
    // The runs missing from the list are those that never agreed: 17 times from 20 runs give "3 of
    // 20 runs never agree".
    const std::string neverAgree = std::to_string(runs.size() - agreements.size()) + " of " +
                                   std::to_string(runs.size()) + " runs never agree";
    const MeanAndSpread agreement = meanAndSpread(agreements);
    std::string agreementText = neverAgree;
    // The disc count is tested first, so that a gas too small for the test is not reported as one
    // that failed to agree.
    if (p.particleCount < leastTestedSpeedCount)
        agreementText = "too few discs to test (the window says so; " +
                        std::to_string(leastTestedSpeedCount) + " or more needed)";
    else if (!agreements.empty())
        agreementText = meanWithErrors(agreement, 2) + " s (" + neverAgree + ")";
    row("window's agreement with Maxwell's law (KS, 1 %)", agreementText);
    if (!agreements.empty()) {
        row("  the same in collisions per disc",
            meanWithErrors(meanAndSpread(agreementCollisions), 2));
        row("  the same in kinetic theory's tau", fixed(agreement.mean / tau.mean, 3));
    }
    // A negative time is the mark for a 1/e point that was never reached, not a measured value.
    row("relaxation of mean <v^4>/<v^2>^2 (1/e)",
        relaxation.time < 0 ? "not reached"
                            : withError(relaxation.time, relaxation.standardError, 3) + " s");
    if (relaxation.time >= 0)
        row("  the same in kinetic theory's tau", fixed(relaxation.time / tau.mean, 3));
    if (relaxation.collisions >= 0)
        row("  the same in collisions per disc",
            withError(relaxation.collisions, relaxation.collisionsError, 3));
    // Discs that move past each other by more than a diameter in one frame can change places
    // without overlapping at either end of it, which is why the diameter stands beside the step.
    row("relative step of two discs per frame at the end, px",
        meanWithErrors(meanAndSpread(relativeSteps), 3) + " against a diameter " +
            fixed(2 * p.particleRadius, 1));
    row("KS distance from Maxwell's law at the start",
        meanWithErrors(meanAndSpread(startDistances), 4));
    // The mean is empty when there are no ticks, and front() must not be called then.
    row("<v^4>/<v^2>^2 at the start; at equilibrium for N discs",
        fixed(band.mean.empty() ? 0 : band.mean.front(), 4) + "; " + fixed(target, 4));
    row("discs that left the vessel, all runs", std::to_string(leftVessel));

    // The equilibrium value is repeated for each tick to give the theory a column as long as the
    // band's.
    writeBand(o, bandHeader(), bandColumns(times, band, std::vector<double>(times.size(), target)),
              {outPath(o, "ensemble.csv"), outPath(o, "ensemble.png"),
               "Speed distribution, " + std::to_string(o.runs) + " runs",
               "<v^4> / <v^2>^2", target});
}

int runSpeedEnsemble(const EnsembleOptions& o, const ParameterValues& p)
{
    // Each call builds its own vessel, engine and discs inside runSpeed and takes the parameters
    // by const reference, so the result of a run hangs on its seed and not on the order of the
    // runs.
    const std::vector<SpeedRunResult> runs =
        runsOf<SpeedRunResult>(o, [&](std::uint32_t seed, std::uint64_t frames) {
            return runSpeed(p, o.screen, frameRate, frames, seed);
        });
    reportSpeedEnsemble(o, p, runs);
    return 0;
}
