// molsim-ensemble: runs a demonstration many times without a window, faster
// than real time on all cores, and compares what the runs show with kinetic
// theory. See EnsembleOptions.h for the command line.
#include "AnimationTime.h"
#include "ArrivalMode.h"
#include "SimulationCommandLine.h"
#include "DecayMode.h"
#include "DemonstrationTable.h"
#include "Ensemble.h"
#include "EnsembleOptions.h"
#include "EnsembleReport.h"
#include "EnsembleStatistics.h"
#include "GasFlow.h"
#include "GasRun.h"
#include "GnuplotProcess.h"
#include "KineticTheory.h"
#include "PartitionGauge.h"
#include "PassageProbe.h"
#include "SpeedRun.h"
#include "SpeedTick.h"
#include "TelegraphRun.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>
#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define STDERR_FILENO 2
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr int usageStatus = 2;
constexpr int outputStatus = 1;

// The fit tick: the first counting tick of the fifth whole second.
const double fitTime = static_cast<double>(((fitSecond * frameRate + countingPeriod - 1) /
                                            countingPeriod) * countingPeriod) /
                       frameRate;

// The count lags the flow through the hole by the time a disc takes to
// cross the partition (about half a second): the rate of the ensemble mean
// is taken from the second counting tick after the start to the fit tick.
const double rateWindowStart = 2.0 * countingPeriod / frameRate;

std::string number(double value, int decimals)
{
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << std::fixed << std::setprecision(decimals) << value;
    return s.str();
}

std::string meanSd(const MeanAndSpread& m, int decimals)
{
    return number(m.mean, decimals) + " ± " + number(m.sd, decimals);
}

// One line of the table: what, then the value.
void row(const std::string& what, const std::string& value)
{
    std::cout << "  " << std::left << std::setw(58) << what << value << '\n';
}

// A bar on standard error when it is a terminal.
std::function<void(std::size_t)> progressBar(std::size_t runs)
{
    if (!isatty(STDERR_FILENO))
        return [](std::size_t) {};
    return [runs](std::size_t finished) {
        constexpr std::size_t width = 40;
        const std::size_t filled = runs ? width * finished / runs : width;
        std::cerr << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ') << "] "
                  << finished << '/' << runs << " runs" << (finished == runs ? "\n" : "")
                  << std::flush;
    };
}

std::size_t jobCount(const EnsembleOptions& o)
{
    if (o.jobs)
        return o.jobs;
    return std::max(1u, std::thread::hardware_concurrency());
}

std::string gnuplotPath()
{
    const GnuplotLocation location = locateGnuplot();
    return location.program.empty() ? MOLBOX_GNUPLOT_PATH : location.program;
}

std::string inOut(const EnsembleOptions& o, const std::string& name)
{
    return (fs::path(o.outDir) / name).string();
}

void header(const EnsembleOptions& o, const std::string& demonstration)
{
    std::string arguments;
    for (const std::string& a : o.modeArguments)
        arguments += (arguments.empty() ? "" : " ") + a;
    std::cout << demonstration << ": " << arguments << " on " << o.screen.width << 'x'
              << o.screen.height << ", " << o.runs << " runs of " << number(o.seconds, 1)
              << " s, seeds " << o.seed << " to " << o.seed + o.runs - 1 << '\n';
}

std::vector<double> tickTimes(std::size_t ticks, std::uint64_t period)
{
    std::vector<double> times;
    for (std::size_t i = 0; i < ticks; ++i)
        times.push_back(animationTime(i * period, frameRate));
    return times;
}

void reportFile(bool written, const std::string& path)
{
    if (written)
        std::cout << "  written: " << path << '\n';
    else
        std::cerr << "molsim-ensemble: could not write " << path << '\n';
}

// The ensemble's mean per tick and a picture of the band, in the output folder.
void writeBand(const EnsembleOptions& o, const std::vector<double>& times, const TickBand& band,
               const std::vector<double>& theory, const BandPicture& picture)
{
    std::error_code error;
    fs::create_directories(o.outDir, error);
    reportFile(writeCsv(picture.csvPath, {"time_s", "mean", "sd", "min", "max", "theory"},
                        {times, band.mean, band.sd, band.min, band.max, theory}),
               picture.csvPath);
    reportFile(drawPicture(inOut(o, "ensemble.gnuplot"), bandScript(picture), gnuplotPath()),
               picture.pngPath);
}

std::uint64_t frameCount(const EnsembleOptions& o)
{
    return static_cast<std::uint64_t>(std::llround(o.seconds * frameRate));
}

// What differs between the decay and the arrival demonstration.
struct GasMode {
    std::string name;
    std::string coefficientName;
    std::string countLabel;
    bool countsSmallVolume;
};

// What the runs of a gas demonstration show together.
struct GasEnsemble {
    std::size_t runs = 0;
    std::vector<double> times;
    TickBand band;
    std::vector<std::vector<double>> series;  // each run's counts
    std::vector<double> fitted;      // of the runs that reached the fit
    std::vector<double> deviations;  // of the runs whose window reports one
    std::vector<double> smallMeanSquareSpeed;  // (px/s)^2 at each tick
    GasFlow flow;                    // in the rate's window
    std::vector<double> startNeighbours;  // overlapping neighbours per disc, each run
    std::vector<double> earlyCollisions;  // per disc by the rate window's start, each run
};

// The ticks of the rate's window: the first and the last.
std::size_t tickAt(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * frameRate / countingPeriod));
}

GasEnsemble reduceGasRuns(const std::vector<GasRunResult>& runs, const Vessel& vessel)
{
    GasEnsemble e;
    e.runs = runs.size();
    for (const GasRunResult& r : runs) {
        e.series.emplace_back(r.counts.begin(), r.counts.end());
        if (r.fittedCoefficient != notFitted)
            e.fitted.push_back(r.fittedCoefficient);
        if (r.deviationTime)
            e.deviations.push_back(*r.deviationTime);
        if (!r.counts.empty())
            e.startNeighbours.push_back(2.0 * static_cast<double>(r.startOverlaps) /
                                        static_cast<double>(std::max<std::size_t>(1, r.smallCounts[0])));
        if (r.turnedDiscs.size() > tickAt(rateWindowStart) && !r.smallCounts.empty()) {
            double turned = 0;  // the entry of tick k counts the frames before it
            for (std::size_t k = 1; k <= tickAt(rateWindowStart); ++k)
                turned += static_cast<double>(r.turnedDiscs[k]);
            e.earlyCollisions.push_back(turned / static_cast<double>(
                                                     std::max<std::size_t>(1, r.smallCounts[0])));
        }
    }
    e.band = tickBand(e.series);
    e.times = tickTimes(e.band.mean.size(), countingPeriod);
    for (const double perFrame : smallMeanSquareSpeeds(runs))
        e.smallMeanSquareSpeed.push_back(perFrame * frameRate * frameRate);
    e.flow = measureGasFlow(runs, PartitionGauge(vessel).interiorArea(), tickAt(rateWindowStart),
                            tickAt(fitTime));
    return e;
}

// The vessel's kinetic theory for these values: the dilute theory of both
// velocity laws, the one that applies in the rate's window, and what it
// expects at each tick.
struct GasTheory {
    DecayTheory square, relaxed;  // per frame
    VelocityRegime regime;
    const DecayTheory& applying() const
    {
        return regime.law == Velocities::Relaxed ? relaxed : square;
    }
    double share;                  // of the room that the small volume's count holds
    std::vector<double> expected;  // the mode's count at each tick
    std::vector<double> smallMeanSquareSpeed;  // (px/s)^2, losing the fast discs first
};

GasTheory gasTheory(const Vessel& vessel, const ParameterValues& p, const GasMode& mode,
                    const std::vector<double>& times, Encounters encounters)
{
    GasTheory theory;
    theory.square = decayTheory(vessel, p.particleRadius, p.speed, Velocities::SquareStart);
    theory.relaxed = decayTheory(vessel, p.particleRadius, p.speed, Velocities::Relaxed);
    const VesselRoom& room = theory.relaxed.room;
    const double N = static_cast<double>(p.particleCount);
    theory.regime = velocityRegime(N, room.smallArea + room.passageArea, p.particleRadius,
                                   p.speed, rateWindowStart * frameRate);
    if (encounters == Encounters::Alone)
        theory.regime.law = Velocities::SquareStart;  // walls alone keep the start's speeds
    theory.share = theory.applying().room.equilibriumShare();
    const double lambda = theory.applying().holeEnds * frameRate;
    const double startSquare = 2.0 * p.speed * p.speed / 3 * frameRate * frameRate;
    const std::vector<CoolingPoint> cooling =
        effusionCooling(N, startSquare, lambda, theory.share, times);
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double small = expectedSmallCount(N, lambda, theory.share, times[i]);
        theory.expected.push_back(mode.countsSmallVolume ? small : N - small);
        theory.smallMeanSquareSpeed.push_back(cooling[i].smallMeanSquareSpeed);
    }
    return theory;
}

// The count the mode settles at: its share of the room.
double equilibriumCount(const GasMode& mode, double particleCount, double smallShare)
{
    return (mode.countsSmallVolume ? smallShare : 1 - smallShare) * particleCount;
}

std::string withError(double value, double error, int decimals)
{
    return number(value, decimals) + " ± " + number(error, decimals);
}

std::string lawName(Velocities law)
{
    return law == Velocities::Relaxed ? "relaxed (Maxwell)" : "the start's (square)";
}

void reportTheoryLadder(const DecayTheory& r, double scale)
{
    const auto perSecond = [&](double perFrame) {
        return number(scale * perFrame * frameRate, 5) + " /s";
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
    const DecayTheory& t = theory.applying();
    const double pxPerSecond = frameRate;
    std::cout << "  The flow through the hole, " << number(rateWindowStart, 3) << " to "
              << number(fitTime, 3) << " s (measured ± standard error; theory "
              << lawName(t.velocities) << "):\n";
    row("  net crossings per counted disc (decay rate)",
        withError(f.rate.value * frameRate, f.rate.standardError * frameRate, 5) + " /s   theory " +
            number(t.holeEnds * frameRate, 5) + " /s");
    row("  outward speed of the interior's discs",
        withError(f.outwardSpeed.value * pxPerSecond, f.outwardSpeed.standardError * pxPerSecond,
                  2) +
            " px/s   theory " + number(t.outwardSpeed * pxPerSecond, 2) + " px/s");
    row("  hole x outward speed (flow per interior density)",
        withError(f.holeTimesSpeed.value * pxPerSecond,
                  f.holeTimesSpeed.standardError * pxPerSecond, 0) +
            " px^2/s   theory " + number(t.room.holeWidth * t.outwardSpeed * pxPerSecond, 0) +
            " px^2/s");
    row("  passing width (the two above divided)",
        number(f.passingWidth(), 2) + " px   theory " + number(t.room.holeWidth, 2) + " px");
    row("  room (counted discs per interior density)",
        withError(f.room.value, f.room.standardError, 0) + " px^2   theory " +
            number(t.room.smallArea + t.room.passageArea, 0) + " px^2");
    // The gas missing in the directions that look back at the hole: the
    // room's square for centres, the interior as the gauge takes it.
    const double side = std::sqrt(t.room.smallArea), w = t.room.holeWidth;
    const double all = roomHoleViewShare(t.room);
    const double interior = holeViewShare(side, w, PartitionGauge::sideClearance,
                                          side - PartitionGauge::sideClearance,
                                          PartitionGauge::partitionClearance,
                                          side - PartitionGauge::sideClearance);
    row("  directions that look back at the hole: room; interior",
        number(100 * all, 1) + " %; " + number(100 * interior, 1) + " % (estimate: rate " +
            number(100 * (1 / (1 - all) - 1), 1) + " %, flow per density " +
            number(100 * (1 / (1 - interior) - 1), 1) + " %, room " +
            number(100 * ((1 - all) / (1 - interior) - 1), 1) + " %)");
}

void reportGasEnsemble(const EnsembleOptions& o, const ParameterValues& p, const GasMode& mode,
                       const GasEnsemble& e, const GasTheory& theory)
{
    const double N = static_cast<double>(p.particleCount);
    const double scale = mode.countsSmallVolume ? 1 : N;

    header(o, mode.name + (o.alone ? " (discs alone: they never meet)" : ""));
    row(mode.coefficientName + " as the window fits it at " + number(fitTime, 3) + " s",
        e.fitted.empty() ? "not reached" : meanSd(meanAndSpread(e.fitted), 5) + " /s");
    const std::string neverDeviate = std::to_string(e.runs - e.deviations.size()) + " of " +
                                     std::to_string(e.runs) + " runs never deviate";
    row("time at which the window reports the deviation",
        e.deviations.empty()
            ? neverDeviate
            : meanSd(meanAndSpread(e.deviations), 1) + " s (" + neverDeviate + ")");
    const TimeWindow window{rateWindowStart, fitTime};
    const auto rateOfMean = [&](const std::vector<double>& mean) {
        return mode.countsSmallVolume ? decayRateOfMean(e.times, mean, window)
                                      : growthRateOfMean(e.times, mean, window);
    };
    constexpr std::size_t batches = 20;
    const double measured = rateOfMean(e.band.mean);
    const double error = batchStandardError(e.series, batches, rateOfMean);
    const std::size_t fitTick = tickAt(fitTime);
    if (mode.countsSmallVolume && fitTick < e.band.mean.size())
        row("the window's formula on the ensemble mean: tick before; fit tick",
            number(-std::log(e.band.mean[fitTick - 1] / N) / fitTime, 5) + " /s; " +
                number(-std::log(e.band.mean[fitTick] / N) / fitTime, 5) + " /s");
    row("least-squares rate of the ensemble mean, " + number(window.from, 3) + " to " +
            number(window.until, 3) + " s",
        (e.runs >= 2 * batches ? withError(measured, error, 5) : number(measured, 5)) + " /s");
    row("overlapping neighbours per disc at the start",
        meanSd(meanAndSpread(e.startNeighbours), 2));
    const VelocityRegime& v = theory.regime;
    row("mean free path; collisions per disc by " + number(window.from, 3) + " s",
        number(v.meanFreePath, 1) + " px; " + number(o.alone ? 0.0 : v.collisions, 2) +
            " as the frame step sees contacts, " +
            (e.earlyCollisions.empty() ? std::string("none")
                                       : meanSd(meanAndSpread(e.earlyCollisions), 2)) +
            " counted");
    row("velocity law of the theory in the window",
        lawName(v.law) + ", " +
            number(100 * (o.alone ? 1.0 : v.unrelaxedShare), 0) +
            " % of the discs with fewer than two collisions");
    reportTheoryLadder(theory.square, scale);
    reportTheoryLadder(theory.relaxed, scale);
    if (mode.countsSmallVolume)
        reportFlow(e.flow, theory);
    const std::size_t lastQuarter = e.band.mean.size() * 3 / 4;
    const std::vector<double> late(e.band.mean.begin() + static_cast<std::ptrdiff_t>(lastQuarter),
                                   e.band.mean.end());
    row("equilibrium count (share " + number(theory.share, 4) + " of the room)",
        number(equilibriumCount(mode, N, theory.share), 1));
    row("ensemble mean over the last quarter of the runs", number(meanAndSpread(late).mean, 1));
    if (!e.smallMeanSquareSpeed.empty())
        row("small volume's mean square speed at the end, measured; theory",
            number(e.smallMeanSquareSpeed.back(), 0) + "; " +
                number(theory.smallMeanSquareSpeed.back(), 0) + " (px/s)^2 (start " +
                number(2.0 * p.speed * p.speed / 3 * frameRate * frameRate, 0) + ")");

    std::error_code ignored;
    fs::create_directories(o.outDir, ignored);
    const std::string csv = inOut(o, "ensemble.csv");
    reportFile(writeCsv(csv,
                        {"time_s", "mean", "sd", "min", "max", "theory", "small_v2",
                         "small_v2_theory"},
                        {e.times, e.band.mean, e.band.sd, e.band.min, e.band.max, theory.expected,
                         e.smallMeanSquareSpeed, theory.smallMeanSquareSpeed}),
               csv);
    BandPicture picture{csv, inOut(o, "ensemble.png"),
                        mode.name + ", " + std::to_string(o.runs) + " runs", mode.countLabel,
                        equilibriumCount(mode, N, theory.share)};
    picture.meanSquareSpeedPanel = true;
    reportFile(drawPicture(inOut(o, "ensemble.gnuplot"), bandScript(picture), gnuplotPath()),
               picture.pngPath);
}

// The runs the options ask for, on their jobs, with a progress bar:
// `runOne(seed, frames)` each.
template <class Result, class RunOne>
std::vector<Result> runsOf(const EnsembleOptions& o, RunOne runOne)
{
    const std::uint64_t frames = frameCount(o);
    return runEnsemble<Result>(
        o.runs, jobCount(o), o.seed, [&](std::uint32_t seed) { return runOne(seed, frames); },
        progressBar(o.runs));
}

template <class Mode>
int runGasEnsemble(const EnsembleOptions& o, const ParameterValues& p, const GasMode& mode)
{
    const Encounters encounters = o.alone ? Encounters::Alone : Encounters::Collide;
    const std::vector<GasRunResult> runs =
        runsOf<GasRunResult>(o, [&](std::uint32_t seed, std::uint64_t frames) {
            return runGas<Mode>(p, o.screen, frameRate, frames, seed, encounters);
        });
    const Vessel vessel(o.screen.width, o.screen.height, p.smallVolumeFraction, p.holeFraction);
    const GasEnsemble ensemble = reduceGasRuns(runs, vessel);
    reportGasEnsemble(o, p, mode, ensemble,
                      gasTheory(vessel, p, mode, ensemble.times, encounters));
    return 0;
}

// The hole's passing width for single discs, measured for both velocity
// laws beside the model of the theory.
int measurePassage(const EnsembleOptions& o, const ParameterValues& p)
{
    const Vessel vessel(o.screen.width, o.screen.height, p.smallVolumeFraction, p.holeFraction);
    std::cout << "Passing width of the hole (" << number(vessel.holeWidth, 2) << " px drawn) for "
              << "discs of radius " << p.particleRadius << ", speed " << p.speed << " px/frame, "
              << o.passageLaunches << " launches per law, seed " << o.seed << '\n';
    for (const Velocities law : {Velocities::SquareStart, Velocities::Relaxed}) {
        const PassageWidth w =
            measurePassageWidth(vessel, p.particleRadius, p.speed, law, o.passageLaunches, o.seed);
        const DecayTheory model = decayTheory(vessel, p.particleRadius, p.speed, law);
        row("velocities " + lawName(law) + ": measured",
            withError(w.width, w.standardError, 2) + " px (" + std::to_string(w.undecided) +
                " undecided); model " + number(model.room.holeWidth, 2) + " px");
    }
    return 0;
}

int runDecayEnsemble(const EnsembleOptions& o, const ParameterValues& p)
{
    if (o.passageLaunches)
        return measurePassage(o, p);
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

// What the telegraph's runs show together: the signal tick by tick and the
// dwell times on each side.
struct TelegraphEnsemble {
    std::vector<double> times;
    TickBand band;
    std::vector<double> left, right, both;
    SideChanges changes;
};

TelegraphEnsemble reduceTelegraphRuns(const std::vector<TelegraphRunResult>& runs)
{
    TelegraphEnsemble e;
    std::vector<std::vector<double>> series;
    for (const TelegraphRunResult& r : runs) {
        series.emplace_back(r.signal.begin(), r.signal.end());
        e.left.insert(e.left.end(), r.leftDwells.begin(), r.leftDwells.end());
        e.right.insert(e.right.end(), r.rightDwells.begin(), r.rightDwells.end());
    }
    e.both = e.left;
    e.both.insert(e.both.end(), e.right.begin(), e.right.end());
    e.band = tickBand(series);
    e.times = tickTimes(e.band.mean.size(), signalPeriod);
    e.changes = sideChanges(runs, frameRate);
    return e;
}

// The dwell times in bins against the exponential law with rate `nu`.
void writeDwells(const EnsembleOptions& o, const TelegraphEnsemble& e, double nu)
{
    constexpr std::size_t bins = 30;
    const double binWidth = std::max(1.0 / 3.0, std::ceil(3.0 / nu / bins * 3.0) / 3.0);
    const DwellHistogram hl = dwellHistogram(e.left, nu, binWidth, bins);
    const DwellHistogram hr = dwellHistogram(e.right, nu, binWidth, bins);
    const DwellHistogram hb = dwellHistogram(e.both, nu, binWidth, bins);
    std::vector<double> from, to, lc, rc;
    for (std::size_t i = 0; i < bins; ++i) {
        from.push_back(binWidth * static_cast<double>(i));
        to.push_back(binWidth * static_cast<double>(i + 1));
        lc.push_back(static_cast<double>(hl.observed[i]));
        rc.push_back(static_cast<double>(hr.observed[i]));
    }
    const std::string dwellCsv = inOut(o, "dwell.csv");
    reportFile(writeCsv(dwellCsv, {"from_s", "to_s", "left", "right", "expected"},
                        {from, to, lc, rc, hb.expected}),
               dwellCsv);
    const std::string dwellPng = inOut(o, "dwell.png");
    reportFile(drawPicture(inOut(o, "dwell.gnuplot"),
                           dwellScript({dwellCsv, dwellPng, "Dwell times of the tracked disc"}),
                           gnuplotPath()),
               dwellPng);
}

void reportTelegraphEnsemble(const EnsembleOptions& o, const TelegraphEnsemble& e, double nu)
{
    header(o, "Telegraph signal");
    const MeanAndSpread l = meanAndSpread(e.left), r = meanAndSpread(e.right),
                        b = meanAndSpread(e.both);
    row("dwell time on the left (" + std::to_string(l.count) + " dwells)", meanSd(l, 2) + " s");
    row("dwell time on the right (" + std::to_string(r.count) + " dwells)", meanSd(r, 2) + " s");
    row("mean dwell time, both sides",
        number(b.mean, 2) + " s (rate " + number(b.mean > 0 ? 1 / b.mean : 0, 4) +
            " /s, complete dwells only)");
    row("changes of side per second watched (" + number(e.changes.changes, 0) + " changes)",
        withError(e.changes.rate(), e.changes.standardError(), 4) + " /s");
    row("kinetic theory 1/nu (relaxed speeds)",
        number(1 / nu, 2) + " s (rate " + number(nu, 4) + " /s)");

    writeBand(o, e.times, e.band, std::vector<double>(e.times.size(), 0.0),
              {inOut(o, "ensemble.csv"), inOut(o, "ensemble.png"),
               "Telegraph signal, " + std::to_string(o.runs) + " runs",
               "side (+1 left, -1 right)", 0});
    writeDwells(o, e, nu);
}

int runTelegraphEnsemble(const EnsembleOptions& o, const ParameterValues& p)
{
    const std::vector<TelegraphRunResult> runs =
        runsOf<TelegraphRunResult>(o, [&](std::uint32_t seed, std::uint64_t frames) {
            return runTelegraph(p, o.screen, frameRate, frames, seed);
        });

    std::mt19937 anyHole(o.seed);
    const TelegraphBox box(o.screen.width, o.screen.height, p.holeFraction, anyHole);
    const double nu = telegraphSwitchingRate(box, p.particleRadius, p.speed) * frameRate;
    reportTelegraphEnsemble(o, reduceTelegraphRuns(runs), nu);
    return 0;
}

// What the speed demonstration's runs show together: the window's agreement
// time, and the relaxation of the mean fourth moment ratio, whose time is
// set by the collisions alone and scales with the mean free time.
void reportSpeedEnsemble(const EnsembleOptions& o, const ParameterValues& p,
                         const std::vector<SpeedRunResult>& runs)
{
    std::vector<double> agreements, meanFreeTimes;
    std::vector<std::vector<double>> moments;
    for (const SpeedRunResult& r : runs) {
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
    row("time at which the window finds Maxwell's law (KS, 1 %)",
        agreements.empty() ? neverAgree
                           : meanSd(agreement, 2) + " s (" + neverAgree + ")");
    row("relaxation time of <v^4>/<v^2>^2 (1/e), ensemble mean",
        relaxation.time < 0 ? "not reached"
                            : number(relaxation.time, 3) + " ± " +
                                  number(relaxation.standardError, 3) + " s");
    row("mean free time, kinetic theory (Enskog)", number(tau, 4) + " s");
    if (relaxation.time >= 0)
        row("relaxation time / mean free time", number(relaxation.time / tau, 3));
    if (!agreements.empty())
        row("agreement time / mean free time", number(agreement.mean / tau, 3));
    row("<v^4>/<v^2>^2 at the start; at equilibrium for N discs",
        number(band.mean.empty() ? 0 : band.mean.front(), 4) + "; " + number(target, 4));

    writeBand(o, times, band, std::vector<double>(times.size(), target),
              {inOut(o, "ensemble.csv"), inOut(o, "ensemble.png"),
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

// What each demonstration of the table runs, in the table's order.
struct EnsembleRun {
    int number;
    int (*run)(const EnsembleOptions&, const ParameterValues&);
};
constexpr EnsembleRun ensembleRuns[] = {
    {1, runDecayEnsemble},
    {2, runTelegraphEnsemble},
    {3, runArrivalEnsemble},
    {4, runSpeedEnsemble},
};
static_assert(coversTheTable(ensembleRuns),
              "every demonstration of the table needs its ensemble run here");

}  // namespace

int main(int argc, char* argv[])
{
    const ParsedOptions parsed = parseEnsembleOptions(std::vector<std::string>(argv, argv + argc));
    if (parsed.action == ParsedOptions::Action::Help) {
        std::cout << ensembleUsage();
        return 0;
    }
    if (parsed.action == ParsedOptions::Action::Error) {
        std::cerr << "molsim-ensemble: " << parsed.error << '\n' << ensembleUsage();
        return usageStatus;
    }
    const EnsembleOptions& o = parsed.options;
    std::vector<std::string> simulationArguments{"Molsim_project"};
    simulationArguments.insert(simulationArguments.end(), o.modeArguments.begin(),
                               o.modeArguments.end());
    const CommandLine commandLine = parseSimulationCommandLine(simulationArguments);
    if (commandLine.action == CommandLine::Action::Error) {
        std::cerr << "molsim-ensemble: " << commandLine.error << '\n';
        return usageStatus;
    }
    if (commandLine.action == CommandLine::Action::QuietExit) {
        std::cerr << "molsim-ensemble: the demonstration's arguments are not those of a mode\n"
                  << ensembleUsage();
        return usageStatus;
    }
    return ensembleRuns[rowOf(*commandLine.demonstration)].run(o, commandLine.values);
}
