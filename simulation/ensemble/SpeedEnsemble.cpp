#include "SpeedEnsemble.h"

#include "AnimationTime.h"
#include "EnsembleFormat.h"
#include "EnsembleOutput.h"
#include "EnsembleRuns.h"
#include "EnsembleStatistics.h"
#include "SpeedTick.h"

void reportSpeedEnsemble(const EnsembleOptions& o, const ParameterValues& p,
                         const std::vector<SpeedRunResult>& runs)
{
    std::vector<double> agreements, meanFreeTimes;
    std::vector<std::vector<double>> moments;
    std::size_t leftVessel = 0;
    for (const SpeedRunResult& r : runs) {
        leftVessel += r.leftVessel;
        if (r.agreementTime)
            agreements.push_back(*r.agreementTime);
        meanFreeTimes.push_back(r.meanFreeTime);
        moments.push_back(r.fourthMoments);
    }
    const TickBand band = tickBand(moments);
    const std::vector<double> times = tickTimes(band.mean.size(), countingPeriod);
    const double target = equilibriumFourthMomentRatio(p.particleCount);
    const RelaxationEstimate relaxation = fourthMomentRelaxation(runs, times, target);
    const double tau = meanAndSpread(meanFreeTimes).mean;

    header(o, "Speed distribution");
    const std::string neverAgree = std::to_string(runs.size() - agreements.size()) + " of " +
                                   std::to_string(runs.size()) + " runs never agree";
    const MeanAndSpread agreement = meanAndSpread(agreements);
    std::string agreementText = neverAgree;
    if (p.particleCount < leastTestedSpeedCount)
        agreementText = "too few discs to test (the window says so; " +
                        std::to_string(leastTestedSpeedCount) + " or more needed)";
    else if (!agreements.empty())
        agreementText = meanSd(agreement, 2) + " s (" + neverAgree + ")";
    row("time at which the window finds Maxwell's law (KS, 1 %)", agreementText);
    row("relaxation time of <v^4>/<v^2>^2 (1/e), ensemble mean",
        relaxation.time < 0 ? "not reached"
                            : withError(relaxation.time, relaxation.standardError, 3) + " s");
    row("mean free time, kinetic theory (Enskog)", fixed(tau, 4) + " s");
    if (relaxation.time >= 0)
        row("relaxation time / mean free time", fixed(relaxation.time / tau, 3));
    if (!agreements.empty())
        row("agreement time / mean free time", fixed(agreement.mean / tau, 3));
    row("<v^4>/<v^2>^2 at the start; at equilibrium for N discs",
        fixed(band.mean.empty() ? 0 : band.mean.front(), 4) + "; " + fixed(target, 4));
    row("discs that left the vessel, all runs", std::to_string(leftVessel));

    writeBand(o, bandHeader(), bandColumns(times, band, std::vector<double>(times.size(), target)),
              {outPath(o, "ensemble.csv"), outPath(o, "ensemble.png"),
               "Speed distribution, " + std::to_string(o.runs) + " runs",
               "<v^4> / <v^2>^2", target});
}

int runSpeedEnsemble(const EnsembleOptions& o, const ParameterValues& p)
{
    const std::vector<SpeedRunResult> runs =
        runsOf<SpeedRunResult>(o, [&](std::uint32_t seed, std::uint64_t frames) {
            return runSpeed(p, o.screen, frameRate, frames, seed);
        });
    reportSpeedEnsemble(o, p, runs);
    return 0;
}
