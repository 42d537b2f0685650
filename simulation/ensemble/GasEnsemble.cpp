/*
 * Runs the decay or the arrival demonstration many times and sets the result beside kinetic
 * theory. An entry function picks the mode, the runs are reduced to one GasEnsemble, gasTheory
 * computes the expected curves at that ensemble's tick times, and the report prints the rows and
 * writes the band picture. When passage launches are asked for, the entry functions measure the
 * hole's passing width instead and no ensemble is run. Theory rates and measured flows are per
 * frame and are multiplied by frameRate for display, mean square speeds by its square. The rates
 * are taken over one window, from rateWindowStart to fitTime.
 */
#include "GasEnsemble.h"

#include "AnimationTime.h"
#include "Coverage.h"
#include "ArrivalMode.h"
#include "DecayMode.h"
#include "Effusion.h"
#include "EnsembleFormat.h"
#include "EnsembleOutput.h"
#include "EnsembleRuns.h"
#include "PartitionGauge.h"
#include "PassageProbe.h"

#include <algorithm>
#include <cmath>
#include <iostream>

// Rounds the fit's frame up to a counting tick, as counts exist nowhere else. With 20 frames to a
// tick, frame 150 becomes (150 + 19) / 20 = 8 ticks, which is frame 160.
const double fitTime = static_cast<double>(((fitSecond * frameRate + countingPeriod - 1) /
                                            countingPeriod) * countingPeriod) /
                       frameRate;
// The third count of a run, tick 2, opens the window for the rates; the 2.0 keeps the division
// from being done in integers.
const double rateWindowStart = 2.0 * countingPeriod / frameRate;

namespace {

// The tick at this time.
std::size_t tickAt(double seconds)
{
    // Rounded, not truncated: a time that was itself made by dividing by frameRate can come back a
    // hair under its tick, and truncation would then give the tick before.
    return static_cast<std::size_t>(std::llround(seconds * frameRate / countingPeriod));
}

// The start's mean square speed in (px/s)^2.
double startMeanSquareSpeed(const ParameterValues& p)
{
    // A squared speed carries the frame twice, so frameRate enters twice.
    return squareStartMeanSquareSpeed(p.speed) * frameRate * frameRate;
}

// Prints one rate under successively refined assumptions, for one velocity law. The rates are per
// disc; scale is 1 for a decay constant and the number of discs for arrivals, which are discs per
// second.
void reportTheoryLadder(const DecayTheory& r, double scale)
{
    const auto perSecond = [&](double perFrame) {
        return fixed(scale * perFrame * frameRate, 5) + " /s";
    };
    const std::string law = " [" + lawName(r.velocities) + "]";
    row("kinetic theory, drawn square and hole" + law, perSecond(r.drawn));
    row("  ... room inside the walls", perSecond(r.walls));
    row("  ... room and hole for discs of radius r", perSecond(r.discs));
    row("  ... as the overlap test sees the discs", perSecond(r.overlapTest));
    row("  ... faces met somewhere in a frame's step", perSecond(r.frameStep));
    row("  ... discs turned back at the hole's ends", perSecond(r.holeEnds));
}

// The measured parts of the rate beside the theory's.
void reportFlow(const GasFlow& f, const GasTheory& theory)
{
    // The theory column follows the one law that applies to this gas, while the ladders are
    // printed for both laws.
    const DecayTheory& t = theory.applying();
    const double pxPerSecond = frameRate;
    std::cout << "  The flow through the hole, " << fixed(rateWindowStart, 3) << " to "
              << fixed(fitTime, 3) << " s (measured ± standard error; theory "
              << lawName(t.velocities) << "):\n";
    row("  net crossings per counted disc (decay rate)",
        withError(f.rate.value * frameRate, f.rate.standardError * frameRate, 5) + " /s   theory " +
            fixed(t.holeEnds * frameRate, 5) + " /s");
    row("  outward speed of the interior's discs",
        withError(f.outwardSpeed.value * pxPerSecond, f.outwardSpeed.standardError * pxPerSecond,
                  2) +
            " px/s   theory " + fixed(t.outwardSpeed * pxPerSecond, 2) + " px/s");
    row("  hole x outward speed (flow per interior density)",
        withError(f.holeTimesSpeed.value * pxPerSecond,
                  f.holeTimesSpeed.standardError * pxPerSecond, 0) +
            " px^2/s   theory " + fixed(t.room.holeWidth * t.outwardSpeed * pxPerSecond, 0) +
            " px^2/s");
    // Dividing the flow per density by the outward speed leaves a width in pixels, which can be
    // held against the hole's width for disc centres.
    row("  passing width (the two above divided)",
        fixed(f.passingWidth(), 2) + " px   theory " + fixed(t.room.holeWidth, 2) + " px");
    row("  room (counted discs per interior density)",
        withError(f.room.value, f.room.standardError, 0) + " px^2   theory " +
            fixed(t.room.smallArea + t.room.passageArea, 0) + " px^2");
    // The gas missing in the directions that look back at the hole: the
    // room's square for centres, the interior as the gauge takes it.
    const double side = std::sqrt(t.room.smallArea), w = t.room.holeWidth;
    // The share of directions is taken twice, over the whole room and over the gauge's interior,
    // because the rate depends on the first and the measured density on the second.
    const double all = roomHoleViewShare(t.room);
    const double interior = holeViewShare(side, w, PartitionGauge::sideClearance,
                                          side - PartitionGauge::sideClearance,
                                          PartitionGauge::partitionClearance,
                                          side - PartitionGauge::sideClearance);
    // If a share x of the directions is empty, a quantity is too high by 1 / (1 - x) - 1 when
    // judged as if none were: 5 % missing gives 5.3 %. The room compares both shares: with 5 % and
    // 2 % it is 0.95 / 0.98 - 1 = -3.1 %.
    row("  directions that look back at the hole: room; interior",
        fixed(100 * all, 1) + " %; " + fixed(100 * interior, 1) + " % (estimate: rate " +
            fixed(100 * (1 / (1 - all) - 1), 1) + " %, flow per density " +
            fixed(100 * (1 / (1 - interior) - 1), 1) + " %, room " +
            fixed(100 * ((1 - all) / (1 - interior) - 1), 1) + " %)");
}

// Mode decides at compile time which demonstration runGas steps, and the GasMode value how its
// counts are read and labelled. The two must describe the same demonstration.
template <class Mode>
int runGasEnsemble(const EnsembleOptions& o, const ParameterValues& p, const GasMode& mode)
{
    const Encounters encounters = o.alone ? Encounters::Alone : Encounters::Collide;
    const std::vector<GasRunResult> runs =
        runsOf<GasRunResult>(o, [&](std::uint32_t seed, std::uint64_t frames) {
            return runGas<Mode>(p, o.screen, frameRate, frames, seed, encounters);
        });
    const Vessel vessel(o.screen.width, o.screen.height, p.smallVolumeFraction, p.holeFraction);
    // The reduction comes before the theory because the theory is evaluated at the ensemble's tick
    // times.
    const GasEnsemble ensemble = reduceGasRuns(runs, vessel);
    reportGasEnsemble(o, p, mode, ensemble,
                      gasTheory(vessel, p, mode, ensemble.times, encounters));
    return 0;
}

}  // namespace

GasEnsemble reduceGasRuns(const std::vector<GasRunResult>& runs, const Vessel& vessel)
{
    GasEnsemble e;
    e.runs = runs.size();
    for (const GasRunResult& r : runs) {
        e.series.emplace_back(r.counts.begin(), r.counts.end());
        // Runs that ended before the fit are left out. The coefficient and its error are added
        // together, so that the same index in both lists means the same run when coverage is
        // counted.
        if (r.fittedCoefficient != notFitted) {
            e.fitted.push_back(r.fittedCoefficient);
            e.fittedErrors.push_back(r.fittedError);
        }
        if (r.deviationTime)
            e.deviations.push_back(*r.deviationTime);
        e.leftVessel += r.leftVessel;
        // An overlap belongs to two discs, hence the 2: 30 overlapping pairs among 100 discs are
        // 0.6 neighbours per disc. The max keeps an empty small volume from dividing by 0.
        if (!r.counts.empty())
            e.startNeighbours.push_back(2.0 * static_cast<double>(r.startOverlaps) /
                                        static_cast<double>(std::max<std::size_t>(1, r.smallCounts[0])));
        // The run must reach the tick that opens the window; a shorter one is left out instead of
        // being entered with too few collisions.
        if (r.turnedDiscs.size() > tickAt(rateWindowStart) && !r.smallCounts.empty()) {
            double turned = 0;  // the entry of tick k counts the frames before it
            for (std::size_t k = 1; k <= tickAt(rateWindowStart); ++k)
                turned += static_cast<double>(r.turnedDiscs[k]);
            e.earlyCollisions.push_back(turned / static_cast<double>(
                                                     std::max<std::size_t>(1, r.smallCounts[0])));
        }
    }
    e.band = tickBand(e.series);
    // The times are made from the band's length, so that each mean has its time; tickBand in turn
    // needs runs of equal length.
    e.times = tickTimes(e.band.mean.size(), countingPeriod);
    for (const double perFrame : smallMeanSquareSpeeds(runs))
        e.smallMeanSquareSpeed.push_back(perFrame * frameRate * frameRate);
    // The flow is measured over the same ticks as the fitted rate, so that the two can be
    // compared.
    e.flow = measureGasFlow(runs, PartitionGauge(vessel).interiorArea(), tickAt(rateWindowStart),
                            tickAt(fitTime));
    return e;
}

GasTheory gasTheory(const Vessel& vessel, const ParameterValues& p, const GasMode& mode,
                    const std::vector<double>& times, Encounters encounters)
{
    GasTheory theory;
    // Both laws are worked out whatever the regime, since the report prints a ladder for each.
    theory.square = decayTheory(vessel, p.particleRadius, p.speed, Velocities::SquareStart);
    theory.relaxed = decayTheory(vessel, p.particleRadius, p.speed, Velocities::Relaxed);
    const VesselRoom& room = theory.relaxed.room;
    const double N = static_cast<double>(p.particleCount);
    // The regime is judged at the start of the rate window, given in frames to match a speed in
    // pixels per frame. The question is how far collisions have mixed the speeds by then.
    theory.regime = velocityRegime(N, room.smallArea + room.passageArea, p.particleRadius,
                                   p.speed, rateWindowStart * frameRate);
    if (encounters == Encounters::Alone)
        theory.regime.law = Velocities::SquareStart;  // walls alone keep the start's speeds
    // From here on applying() is used, so the regime's law has to be final, including the change
    // for discs alone.
    theory.share = theory.applying().room.equilibriumShare();
    // The last rung of the ladder, with the hole's ends included, feeds the curves, now per second
    // to match the times.
    const double lambda = theory.applying().holeEnds * frameRate;
    const std::vector<CoolingPoint> cooling =
        effusionCooling(N, startMeanSquareSpeed(p), lambda, theory.share, times);
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double small = expectedSmallCount(N, lambda, theory.share, times[i]);
        // The large volume holds what the small one does not, so one formula serves both
        // demonstrations.
        theory.expected.push_back(mode.countsSmallVolume ? small : N - small);
        theory.smallMeanSquareSpeed.push_back(cooling[i].smallMeanSquareSpeed);
    }
    return theory;
}

// With 200 discs and a small share of 0.25 this gives 50 for the decay and 150 for the arrivals.
double equilibriumCount(const GasMode& mode, double particleCount, double smallShare)
{
    return (mode.countsSmallVolume ? smallShare : 1 - smallShare) * particleCount;
}

void reportGasEnsemble(const EnsembleOptions& o, const ParameterValues& p, const GasMode& mode,
                       const GasEnsemble& e, const GasTheory& theory)
{
    const double N = static_cast<double>(p.particleCount);
    const double scale = mode.countsSmallVolume ? 1 : N;

    header(o, mode.name + (o.alone ? " (discs alone: they never meet)" : ""));
    if (o.alone)
        row("note", aloneNote);
    row(mode.coefficientName + " as the window fits it at " + fixed(fitTime, 3) + " s",
        e.fitted.empty() ? "not reached" : meanSd(meanAndSpread(e.fitted), 5) + " /s");
    if (!e.fitted.empty()) {
        // The long-run value of the window's fit: its mean over the runs.
        const double longRun = meanAndSpread(e.fitted).mean;
        row("standard error the window shows with it, over the runs",
            meanSd(meanAndSpread(e.fittedErrors), 5) + " /s");
        // The chance of a disc to be counted at the fit that gives the long-run value.
        const double chance = mode.countsSmallVolume ? std::exp(-longRun * fitTime)
                                                     : longRun * fitTime / N;
        // The chance is that of one disc being counted at the fit. For the decay it is that of
        // still being inside: 0.1 /s over 3 s gives exp(-0.3) = 0.74. For arrivals it is the
        // expected number over N: 10 /s over 3 s with 200 discs gives 0.15.
        const double ideal = mode.countsSmallVolume
                                 ? idealDecayCoverage(p.particleCount, chance)
                                 : idealArrivalCoverage(p.particleCount, chance);
        // The ensemble's mean stands in for the true value. The coverage expected of independent
        // discs is printed beside it, as with few discs that need not be the familiar 68 %.
        row("runs whose ±1 standard error covers the runs' mean",
            coverageText(coverageOf(e.fitted, e.fittedErrors, longRun)) +
                ", independent discs " + fixed(ideal, 3));
    }
    const std::string neverDeviate = std::to_string(e.runs - e.deviations.size()) + " of " +
                                     std::to_string(e.runs) + " runs never deviate";
    row("time at which the window reports the deviation",
        e.deviations.empty()
            ? neverDeviate
            : meanSd(meanAndSpread(e.deviations), 1) + " s (" + neverDeviate + ")");
    const TimeWindow window{rateWindowStart, fitTime};
    // The same function is used for the whole mean and for the batch means, so that the error
    // belongs to the very quantity reported.
    const auto rateOfMean = [&](const std::vector<double>& mean) {
        return mode.countsSmallVolume ? decayRateOfMean(e.times, mean, window)
                                      : growthRateOfMean(e.times, mean, window);
    };
    constexpr std::size_t batches = 20;
    const double measured = rateOfMean(e.band.mean);
    const double error = batchStandardError(e.series, batches, rateOfMean);
    const std::size_t fitTick = tickAt(fitTime);
    // The formula takes the small volume to hold N discs at the start: 148 of 200 left after 3 s
    // give -ln(0.74) / 3 = 0.100 /s. Runs that stop before the fit have no such tick, and the row
    // is left out.
    if (mode.countsSmallVolume && fitTick < e.band.mean.size())
        row("the window's formula on the ensemble mean: tick before; fit tick",
            fixed(-std::log(e.band.mean[fitTick - 1] / N) / fitTime, 5) + " /s; " +
                fixed(-std::log(e.band.mean[fitTick] / N) / fitTime, 5) + " /s");
    // The error is shown from 40 runs on, when each of the 20 batches has at least two; below that
    // the rate stands alone.
    row("least-squares rate of the ensemble mean, " + fixed(window.from, 3) + " to " +
            fixed(window.until, 3) + " s",
        (e.runs >= 2 * batches ? withError(measured, error, 5) : fixed(measured, 5)) + " /s");
    row("overlapping neighbours per disc at the start",
        meanSd(meanAndSpread(e.startNeighbours), 2));
    row("discs that left the vessel, all runs", std::to_string(e.leftVessel));
    const VelocityRegime& v = theory.regime;
    // Discs alone never meet, so the theory's number of collisions is replaced by 0 here, and the
    // unrelaxed share by 100 % in the next row.
    row("mean free path; collisions per disc by " + fixed(window.from, 3) + " s",
        fixed(v.meanFreePath, 1) + " px; " + fixed(o.alone ? 0.0 : v.collisions, 2) +
            " as the frame step sees contacts, " +
            (e.earlyCollisions.empty() ? std::string("none")
                                       : meanSd(meanAndSpread(e.earlyCollisions), 2)) +
            " counted");
    row("velocity law of the theory in the window",
        lawName(v.law) + ", " +
            fixed(100 * (o.alone ? 1.0 : v.unrelaxedShare), 0) +
            " % of the discs with fewer than two collisions");
    reportTheoryLadder(theory.square, scale);
    reportTheoryLadder(theory.relaxed, scale);
    if (mode.countsSmallVolume)
        reportFlow(e.flow, theory);
    // Of 200 ticks, the means from index 150 on are averaged. This compares with the equilibrium
    // row above it only if the runs are long enough to get there.
    const std::size_t lastQuarter = e.band.mean.size() * 3 / 4;
    const std::vector<double> late(e.band.mean.begin() + static_cast<std::ptrdiff_t>(lastQuarter),
                                   e.band.mean.end());
    row("equilibrium count (share " + fixed(theory.share, 4) + " of the room)",
        fixed(equilibriumCount(mode, N, theory.share), 1));
    row("ensemble mean over the last quarter of the runs", fixed(meanAndSpread(late).mean, 1));
    if (!e.smallMeanSquareSpeed.empty())
        row("small volume's mean square speed at the end, measured; theory",
            fixed(e.smallMeanSquareSpeed.back(), 0) + "; " +
                fixed(theory.smallMeanSquareSpeed.back(), 0) + " (px/s)^2 (start " +
                fixed(startMeanSquareSpeed(p), 0) + ")");

    // The two speed columns must follow the band's six, as the picture's second panel reads them
    // as columns 7 and 8.
    std::vector<std::string> columnNames = bandHeader();
    columnNames.insert(columnNames.end(), {"small_v2", "small_v2_theory"});
    std::vector<std::vector<double>> columns = bandColumns(e.times, e.band, theory.expected);
    columns.insert(columns.end(), {e.smallMeanSquareSpeed, theory.smallMeanSquareSpeed});
    BandPicture picture{outPath(o, "ensemble.csv"), outPath(o, "ensemble.png"),
                        mode.name + ", " + std::to_string(o.runs) + " runs", mode.countLabel,
                        equilibriumCount(mode, N, theory.share)};
    // Asks for that second panel, which needs the extra columns put into the table just above.
    picture.meanSquareSpeedPanel = true;
    writeBand(o, columnNames, columns, picture);
}

int measurePassage(const EnsembleOptions& o, const ParameterValues& p)
{
    const Vessel vessel(o.screen.width, o.screen.height, p.smallVolumeFraction, p.holeFraction);
    std::cout << "Passing width of the hole (" << fixed(vessel.holeWidth, 2) << " px drawn) for "
              << "discs of radius " << p.particleRadius << ", speed " << p.speed << " px/frame, "
              << o.passageLaunches << " launches per law, seed " << o.seed << '\n';
    // Both velocity laws are launched with the same seed and number of launches, and each width is
    // set beside the model's hole width for the same law.
    for (const Velocities law : {Velocities::SquareStart, Velocities::Relaxed}) {
        const PassageWidth w =
            measurePassageWidth(vessel, p.particleRadius, p.speed, law, o.passageLaunches, o.seed);
        const DecayTheory model = decayTheory(vessel, p.particleRadius, p.speed, law);
        row("velocities " + lawName(law) + ": measured",
            withError(w.width, w.standardError, 2) + " px (" + std::to_string(w.undecided) +
                " undecided); model " + fixed(model.room.holeWidth, 2) + " px");
    }
    return 0;
}

int runDecayEnsemble(const EnsembleOptions& o, const ParameterValues& p)
{
    if (o.passageLaunches)
        return measurePassage(o, p);
    // The final true marks that the small volume is counted; it selects the decay formulas
    // throughout the report, and the false in the arrivals' entry selects the growth ones.
    return runGasEnsemble<DecayMode>(
        o, p, {"Decay", "decay constant", "particles in the small volume", true});
}

int runArrivalEnsemble(const EnsembleOptions& o, const ParameterValues& p)
{
    if (o.passageLaunches)
        return measurePassage(o, p);
    return runGasEnsemble<ArrivalMode>(
        o, p, {"Arrivals", "arrival rate", "particles in the large volume", false});
}
