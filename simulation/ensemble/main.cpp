// molsim-ensemble: runs a demonstration many times without a window, faster
// than real time on all cores, and compares what the runs show with kinetic
// theory. See EnsembleOptions.h for the command line.
#include "ArrivalMode.h"
#include "CommandLine.h"
#include "DecayMode.h"
#include "Ensemble.h"
#include "EnsembleOptions.h"
#include "EnsembleReport.h"
#include "EnsembleStatistics.h"
#include "GasRun.h"
#include "GnuplotProcess.h"
#include "KineticTheory.h"
#include "TelegraphRun.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t frameRate = 30;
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
    std::error_code error;
    if (fs::exists(gnuplotProgramPath, error))
        return gnuplotProgramPath;
    return MOLBOX_GNUPLOT_PATH;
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
        times.push_back(static_cast<double>(i * period) / frameRate);
    return times;
}

void reportFile(bool written, const std::string& path)
{
    if (written)
        std::cout << "  written: " << path << '\n';
    else
        std::cerr << "molsim-ensemble: could not write " << path << '\n';
}

// What differs between the decay and the arrival demonstration.
struct GasMode {
    std::string name;
    std::string coefficientName;
    std::string countLabel;
    bool countsSmallVolume;
};

template <class Mode>
int runGasEnsemble(const EnsembleOptions& o, const CommandLine::GasParameters& p,
                   const GasMode& mode)
{
    const auto frames = static_cast<std::uint64_t>(std::llround(o.seconds * frameRate));
    const std::vector<GasRunResult> runs = runEnsemble<GasRunResult>(
        o.runs, jobCount(o), o.seed,
        [&](std::uint32_t seed) { return runGas<Mode>(p, o.screen, frameRate, frames, seed); },
        progressBar(o.runs));

    std::vector<std::vector<double>> series;
    std::vector<double> fitted, deviations;
    for (const GasRunResult& r : runs) {
        series.emplace_back(r.counts.begin(), r.counts.end());
        if (r.fittedCoefficient != notFitted)
            fitted.push_back(r.fittedCoefficient);
        if (r.deviationTime)
            deviations.push_back(*r.deviationTime);
    }
    const TickBand band = tickBand(series);
    const std::vector<double> times = tickTimes(band.mean.size(), countingPeriod);
    const double N = static_cast<double>(p.particleCount);

    const Vessel vessel(o.screen.width, o.screen.height, p.smallVolumeFraction, p.holeFraction);
    const DecayTheory theory = decayTheory(vessel, p.particleRadius, p.maxInitialSpeed);
    const double perSecond = frameRate;
    const double share = theory.room.equilibriumShare();
    // The curve: the dilute theory as the program moves the discs.
    const double lambda = theory.holeEnds * perSecond;
    std::vector<double> expected;
    for (double t : times) {
        const double small = expectedSmallCount(N, lambda, share, t);
        expected.push_back(mode.countsSmallVolume ? small : N - small);
    }

    header(o, mode.name);
    const double scale = mode.countsSmallVolume ? 1 : N;
    row(mode.coefficientName + " as the window fits it at " + number(fitTime, 3) + " s",
        fitted.empty() ? "not reached" : meanSd(meanAndSpread(fitted), 5) + " /s");
    const std::string neverDeviate = std::to_string(runs.size() - deviations.size()) + " of " +
                                     std::to_string(runs.size()) + " runs never deviate";
    row("time at which the window reports the deviation",
        deviations.empty() ? neverDeviate
                           : meanSd(meanAndSpread(deviations), 1) + " s (" + neverDeviate + ")");
    const TimeWindow window{rateWindowStart, fitTime};
    const double measured = mode.countsSmallVolume ? decayRateOfMean(times, band.mean, window)
                                                   : growthRateOfMean(times, band.mean, window);
    row("least-squares rate of the ensemble mean, " + number(window.from, 3) + " to " +
            number(window.until, 3) + " s",
        number(measured, 5) + " /s");
    row("kinetic theory, drawn square and hole", number(scale * theory.drawn * perSecond, 5) + " /s");
    row("kinetic theory, room inside the walls", number(scale * theory.walls * perSecond, 5) + " /s");
    row("kinetic theory, room and hole for discs of radius r",
        number(scale * theory.discs * perSecond, 5) + " /s");
    row("  ... as the overlap test sees the discs", number(scale * theory.overlapTest * perSecond, 5) + " /s");
    row("  ... faces met a frame late", number(scale * theory.frameStep * perSecond, 5) + " /s");
    row("  ... discs turned back at the hole's ends", number(scale * theory.holeEnds * perSecond, 5) + " /s");
    row("  ... the start's square velocities", number(scale * theory.velocities * perSecond, 5) + " /s");
    row("  ... velocities relaxed (Maxwell)", number(scale * theory.relaxed * perSecond, 5) + " /s");
    const double equilibrium = mode.countsSmallVolume ? share * N : (1 - share) * N;
    const std::size_t lastQuarter = band.mean.size() * 3 / 4;
    std::vector<double> late(band.mean.begin() + static_cast<std::ptrdiff_t>(lastQuarter),
                             band.mean.end());
    row("equilibrium count (share " + number(share, 4) + " of the room)", number(equilibrium, 1));
    row("ensemble mean over the last quarter of the runs", number(meanAndSpread(late).mean, 1));

    std::error_code error;
    fs::create_directories(o.outDir, error);
    const std::string csv = inOut(o, "ensemble.csv");
    reportFile(writeCsv(csv, {"time_s", "mean", "sd", "min", "max", "theory"},
                        {times, band.mean, band.sd, band.min, band.max, expected}),
               csv);
    const std::string png = inOut(o, "ensemble.png");
    const BandPicture picture{csv, png, mode.name + ", " + std::to_string(o.runs) + " runs",
                              mode.countLabel, equilibrium};
    reportFile(drawPicture(inOut(o, "ensemble.gnuplot"), bandScript(picture), gnuplotPath()), png);
    return 0;
}

int runTelegraphEnsemble(const EnsembleOptions& o, const CommandLine::TelegraphParameters& p)
{
    const auto frames = static_cast<std::uint64_t>(std::llround(o.seconds * frameRate));
    const std::vector<TelegraphRunResult> runs = runEnsemble<TelegraphRunResult>(
        o.runs, jobCount(o), o.seed,
        [&](std::uint32_t seed) { return runTelegraph(p, o.screen, frameRate, frames, seed); },
        progressBar(o.runs));

    std::vector<std::vector<double>> series;
    std::vector<double> left, right, both;
    for (const TelegraphRunResult& r : runs) {
        series.emplace_back(r.signal.begin(), r.signal.end());
        left.insert(left.end(), r.leftDwells.begin(), r.leftDwells.end());
        right.insert(right.end(), r.rightDwells.begin(), r.rightDwells.end());
    }
    both = left;
    both.insert(both.end(), right.begin(), right.end());
    const TickBand band = tickBand(series);
    const std::vector<double> times = tickTimes(band.mean.size(), signalPeriod);

    std::mt19937 anyHole(o.seed);
    const TelegraphBox box(o.screen.width, o.screen.height, p.holeFraction, anyHole);
    const double others = static_cast<double>(otherParticleCount(p.particleRadius));
    const double meanSquare = (p.speed * p.speed + others * 2 * p.speed * p.speed / 3) / (others + 1);
    const double nu = switchingRate(telegraphRoom(box, p.particleRadius),
                                    rayleighMeanSpeed(meanSquare)) * frameRate;

    header(o, "Telegraph signal");
    const MeanAndSpread l = meanAndSpread(left), r = meanAndSpread(right), b = meanAndSpread(both);
    row("dwell time on the left (" + std::to_string(l.count) + " dwells)", meanSd(l, 2) + " s");
    row("dwell time on the right (" + std::to_string(r.count) + " dwells)", meanSd(r, 2) + " s");
    row("mean dwell time, both sides", number(b.mean, 2) + " s (rate " +
                                           number(b.mean > 0 ? 1 / b.mean : 0, 4) + " /s)");
    row("kinetic theory 1/nu (relaxed speeds)", number(1 / nu, 2) + " s (rate " + number(nu, 4) + " /s)");

    std::error_code error;
    fs::create_directories(o.outDir, error);
    const std::string csv = inOut(o, "ensemble.csv");
    std::vector<double> zero(times.size(), 0.0);
    reportFile(writeCsv(csv, {"time_s", "mean", "sd", "min", "max", "theory"},
                        {times, band.mean, band.sd, band.min, band.max, zero}),
               csv);
    const std::string png = inOut(o, "ensemble.png");
    reportFile(drawPicture(inOut(o, "ensemble.gnuplot"),
                           bandScript({csv, png, "Telegraph signal, " + std::to_string(o.runs) + " runs",
                                       "side (+1 left, -1 right)", 0}),
                           gnuplotPath()),
               png);

    constexpr std::size_t bins = 30;
    const double binWidth = std::max(1.0 / 3.0, std::ceil(3.0 / nu / bins * 3.0) / 3.0);
    const DwellHistogram hl = dwellHistogram(left, nu, binWidth, bins);
    const DwellHistogram hr = dwellHistogram(right, nu, binWidth, bins);
    const DwellHistogram hb = dwellHistogram(both, nu, binWidth, bins);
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
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const ParsedOptions parsed = parseEnsembleOptions(std::vector<std::string>(argv, argv + argc));
    if (parsed.action == ParsedOptions::Action::Help) {
        std::cout << ensembleUsage;
        return 0;
    }
    if (parsed.action == ParsedOptions::Action::Error) {
        std::cerr << "molsim-ensemble: " << parsed.error << '\n' << ensembleUsage;
        return usageStatus;
    }
    const EnsembleOptions& o = parsed.options;
    std::vector<std::string> simulationArguments{"Molsim_project"};
    simulationArguments.insert(simulationArguments.end(), o.modeArguments.begin(),
                               o.modeArguments.end());
    const CommandLine commandLine = parseCommandLine(simulationArguments);
    if (commandLine.action == CommandLine::Action::Error) {
        std::cerr << "molsim-ensemble: " << commandLine.error << '\n';
        return usageStatus;
    }
    if (commandLine.action == CommandLine::Action::QuietExit) {
        std::cerr << "molsim-ensemble: the demonstration's arguments are not those of a mode\n"
                  << ensembleUsage;
        return usageStatus;
    }
    switch (commandLine.mode) {
    case 1:
        return runGasEnsemble<DecayMode>(o, commandLine.gas,
                                         {"Decay", "decay constant", "particles in the small volume", true});
    case 2:
        return runTelegraphEnsemble(o, commandLine.telegraph);
    default:
        return runGasEnsemble<ArrivalMode>(o, commandLine.gas,
                                           {"Arrivals", "arrival rate", "particles in the large volume", false});
    }
}
