/*
 * Sets many runs of the telegraph demonstration beside the switching rate of kinetic theory. The
 * runs are first reduced to pooled dwell times, a band of the signal over the ticks, the changes
 * of side and the coverage of the mean stay; the report then prints these and writes the files.
 * The rate is measured in two ways, from complete dwells and from changes per time watched. The
 * coverage asks how often a run's standard error, taken early, reaches the value found by watching
 * longer.
 */
#include "TelegraphEnsemble.h"

#include "AnimationTime.h"
#include "Coverage.h"
#include "EnsembleFormat.h"
#include "EnsembleOutput.h"
#include "EnsembleRuns.h"
#include "TelegraphTheory.h"
#include "TelegraphSide.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

// The dwell times in bins against the exponential law with rate `nu`.
void writeDwells(const EnsembleOptions& o, const TelegraphEnsemble& e, double nu)
{
    constexpr std::size_t bins = 30;
    // The bins reach at least three mean dwell times, and their width is rounded up to a whole
    // third of a second, never below one third. A rate of 0.12 /s needs 25 s over 30 bins, or 0.83
    // s each, which becomes 1 s.
    const double binWidth = std::max(1.0 / 3.0, std::ceil(3.0 / nu / bins * 3.0) / 3.0);
    const DwellHistogram hl = dwellHistogram(e.left, nu, binWidth, bins);
    const DwellHistogram hr = dwellHistogram(e.right, nu, binWidth, bins);
    // Only the expected counts of this joint histogram are written, so that column belongs beside
    // the sum of left and right, not beside either alone.
    const DwellHistogram hb = dwellHistogram(e.both, nu, binWidth, bins);
    std::vector<double> from, to, lc, rc;
    for (std::size_t i = 0; i < bins; ++i) {
        from.push_back(binWidth * static_cast<double>(i));
        to.push_back(binWidth * static_cast<double>(i + 1));
        lc.push_back(static_cast<double>(hl.observed[i]));
        rc.push_back(static_cast<double>(hr.observed[i]));
    }
    const std::string dwellCsv = outPath(o, "dwell.csv");
    reportFile(writeCsv(dwellCsv, {"from_s", "to_s", "left", "right", "expected"},
                        {from, to, lc, rc, hb.expected}),
               dwellCsv);
    // The picture's script is given the path of the CSV file, so the file has to be written first.
    const std::string dwellPng = outPath(o, "dwell.png");
    reportFile(drawPicture(outPath(o, "dwell.gnuplot"),
                           dwellScript({dwellCsv, dwellPng, "Dwell times of the tracked disc"}),
                           gnuplotPath()),
               dwellPng);
}

}  // namespace

TelegraphEnsemble reduceTelegraphRuns(const std::vector<TelegraphRunResult>& runs)
{
    TelegraphEnsemble e;
    std::vector<std::vector<double>> series;
    for (const TelegraphRunResult& r : runs) {
        // The sides are whole numbers in the run and become doubles here, as the band is taken
        // over series of doubles.
        series.emplace_back(r.signal.begin(), r.signal.end());
        e.left.insert(e.left.end(), r.leftDwells.begin(), r.leftDwells.end());
        e.right.insert(e.right.end(), r.rightDwells.begin(), r.rightDwells.end());
    }
    e.both = e.left;
    e.both.insert(e.both.end(), e.right.begin(), e.right.end());
    e.band = tickBand(series);
    e.times = tickTimes(e.band.mean.size(), signalPeriod);
    e.changes = sideChanges(runs, frameRate);
    // An empty signal must not get further: its size minus one would wrap round to a huge length.
    // Otherwise 61 samples 10 frames apart span 600 frames. The first run stands for the length of
    // all.
    if (!runs.empty() && !runs[0].signal.empty()) {
        const double length = double((runs[0].signal.size() - 1) * signalPeriod) / frameRate;
        for (const double seconds : stayWatchTimes(length))
            e.stays.push_back(stayCoverage(runs, seconds));
    }
    return e;
}

StayCoverage stayCoverage(const std::vector<TelegraphRunResult>& runs, double seconds)
{
    StayCoverage c;
    c.seconds = seconds;
    // Without any runs the length stays at the watch time, so the division below gives a shared
    // part of 1.
    double length = seconds;
    for (const TelegraphRunResult& r : runs) {
        const MeanStay now = meanStayOf(r, frameRate, seconds);
        const MeanStay end = meanStayOf(r, frameRate, std::numeric_limits<double>::infinity());
        // The last run's length is the one kept, so the expected share holds for runs of equal
        // length, each with at least one sample.
        length = double((r.signal.size() - 1) * signalPeriod) / frameRate;
        // A run without a measured stay is skipped for all three lists at once, which keeps their
        // indices on the same run.
        if (!now.measured()) {
            ++c.unchanged;
            continue;
        }
        c.values.push_back(now.seconds());
        c.errors.push_back(now.standardError());
        c.ownLongRun.push_back(end.seconds());
    }
    const double shared = std::min(1.0, seconds / length);
    // The chance that a normal deviation of sigma sqrt(1 - shared) stays within one sigma. Nothing
    // shared gives the usual 0.683, a fifth shared gives about 0.736, and a full overlap, where
    // the formula would divide by zero, gives 1.
    c.expectedOwnShare = shared < 1 ? std::erf(1 / std::sqrt(2 * (1 - shared))) : 1.0;
    return c;
}

std::vector<double> stayWatchTimes(double runSeconds)
{
    std::vector<double> times;
    // A run of 600 s is judged at 60 s only, one of 1500 s at 60 s and 300 s, and one of 200 s at
    // its own end.
    for (const double seconds : {60.0, 300.0})
        if (5 * seconds <= runSeconds)
            times.push_back(seconds);
    if (times.empty())
        times.push_back(runSeconds);
    return times;
}

void reportTelegraphEnsemble(const EnsembleOptions& o, const TelegraphEnsemble& e, double nu)
{
    header(o, "Telegraph signal");
    const MeanAndSpread l = meanAndSpread(e.left), r = meanAndSpread(e.right),
                        b = meanAndSpread(e.both);
    row("dwell time on the left (" + std::to_string(l.count) + " dwells)", meanSd(l, 2) + " s");
    row("dwell time on the right (" + std::to_string(r.count) + " dwells)", meanSd(r, 2) + " s");
    // Without a complete dwell the mean is 0, and the rate is shown as 0 instead of being divided
    // out.
    row("mean dwell time, both sides",
        fixed(b.mean, 2) + " s (rate " + fixed(b.mean > 0 ? 1 / b.mean : 0, 4) +
            " /s, complete dwells only)");
    row("changes of side per second watched (" + fixed(e.changes.changes, 0) + " changes)",
        withError(e.changes.rate(), e.changes.standardError(), 4) + " /s");
    for (const StayCoverage& c : e.stays) {
        // The rate must be above zero here because the pooled stay below is its inverse.
        if (c.values.empty() || e.changes.rate() <= 0)
            continue;
        const std::string at = "mean stay at " + fixed(c.seconds, 0) + " s";
        row(at + " (" + std::to_string(c.unchanged) + " runs without a change)",
            meanSd(meanAndSpread(c.values), 2) + " s, standard error " +
                meanSd(meanAndSpread(c.errors), 2) + " s");
        // The long-run mean stay of all runs: their time watched over their changes.
        const double pooled = 1 / e.changes.rate();
        // The ideal coverage depends on the number of changes to be expected in the watch: 60 s
        // with a pooled stay of 12 s makes 5.
        const std::string ideal =
            ", Poisson changes " + fixed(idealStayCoverage(c.seconds / pooled), 3);
        // Each run is held against its own later value here, which contains the early part, hence
        // the share for a common start. The next row holds the same errors against one value for
        // all runs.
        row("  runs whose ±1 standard error covers their own at the end",
            coverageText(coverageOf(c.values, c.errors, c.ownLongRun)) + ideal +
                ", sharing the start " + fixed(c.expectedOwnShare, 3));
        row("  ... covers the pooled long-run " + fixed(pooled, 3) + " s",
            coverageText(coverageOf(c.values, c.errors, pooled)) + ideal);
    }
    // The rate has to be above zero, since this row and the bin width of the dwells both divide by
    // it.
    row("kinetic theory 1/nu (relaxed speeds)",
        fixed(1 / nu, 2) + " s (rate " + fixed(nu, 4) + " /s)");

    // The reference line is 0, the mean of +1 and -1 for a disc that spends equal time on both
    // sides.
    writeBand(o, bandHeader(),
              bandColumns(e.times, e.band, std::vector<double>(e.times.size(), 0.0)),
              {outPath(o, "ensemble.csv"), outPath(o, "ensemble.png"),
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

    // The theory needs a box as well, and building one takes an engine; this one is used for
    // nothing else and leaves the runs' engines alone.
    std::mt19937 anyHole(o.seed);
    const TelegraphBox box(o.screen.width, o.screen.height, p.holeFraction, anyHole);
    // The theory's rate is per frame, and the frame rate turns it into one per second: 0.002 per
    // frame at 60 frames per second is 0.12 /s.
    const double nu = telegraphSwitchingRate(box, p.particleRadius, p.speed) * frameRate;
    reportTelegraphEnsemble(o, reduceTelegraphRuns(runs), nu);
    return 0;
}
