/*
 * Runs the fluctuation demonstration many times and compares its count statistics with theory.
 * Each run yields one count per counting tick, and a tick's index times countingPeriod is its
 * frame, which is how the settling time is cut off later. The settled counts of the runs are
 * pooled into a measurement, and this serves as the truth against which the values shown after a
 * lesson's length are judged. Everything ends up as rows of a printed table.
 */
#include "FluctuationEnsemble.h"

#include "AnimationTime.h"
#include "CountingTick.h"
#include "EnsembleFormat.h"
#include "EnsembleRuns.h"
#include "FluctuationMode.h"
#include "FrameStep.h"

#include <cmath>
#include <random>

namespace {

// The lessons whose shown values the runner checks, in seconds of a run.
constexpr double lessonLengths[] = {60, 180, 600};

double tickSeconds(std::size_t frameRate)
{
    // With 20 frames to a tick, 50 frames per second would make a tick 0.4 s.
    return double(countingPeriod) / double(frameRate);
}

const char* lawReachName(fluctuation::LawReach reach)
{
    switch (reach) {
    case fluctuation::LawReach::Holds:
        return "the law holds";
    case fluctuation::LawReach::TooFewDiscs:
        return "too few discs for the law";
    case fluctuation::LawReach::TooThin:
        return "too thin for the law";
    case fluctuation::LawReach::TooCrowded:
        return "too crowded for the law";
    }
    // Reached just by a value outside the cases above.
    return "";
}

// The jackknife's standard error of `value` over the runs, each left out once.
template <class Value>
double jackknifeError(const std::vector<countseries::Series>& runs, std::size_t lags, Value value)
{
    const std::size_t n = runs.size();
    // Leaving out the only run would leave nothing to estimate from, so there is no error to give.
    if (n < 2)
        return NAN;
    double sum = 0, squares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The runs are copied afresh for each one left out, so the work grows with the square of
        // their number.
        std::vector<countseries::Series> others = runs;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const double v = value(countseries::estimateSeries(others, lags));
        sum += v;
        squares += v * v;
    }
    const double mean = sum / double(n);
    // This is (n - 1) / n times the summed squared deviations from the mean, written with the sum
    // of squares. Left-out values 1, 2 and 3 give 2 / 3 * (14 - 12) = 1.33 and an error of 1.15.
    // Rounding can push the difference just below 0, where the root would be NaN, hence the max.
    return std::sqrt(std::max(0.0, double(n - 1) / double(n) * (squares - double(n) * mean * mean)));
}

}  // namespace

std::vector<std::uint64_t> runFluctuation(const ParameterValues& p, ScreenSize screen,
                                          std::size_t frameRate, std::uint64_t frames,
                                          std::uint32_t seed)
{
    (void)frameRate;  // the ticks fall on frames, whatever their rate
    Vessel vessel(screen.width, screen.height, p.smallVolumeFraction, p.holeFraction);
    // One engine, seeded here, places the discs, so the seed decides a run's start.
    std::mt19937 engine(seed);
    std::vector<Particle> particles = fluctuation::spreadStart(
        vessel, p.particleCount, p.particleRadius, p.speed, sf::Color::Blue, engine);
    std::vector<std::uint64_t> counts;
    // The count comes before the step and the exit lies between them, so both the start and the
    // last frame can be counted. With frames = 40 there are 40 steps and three counts, at frames
    // 0, 20 and 40.
    for (std::uint64_t frame = 0;; ++frame) {
        if (frame % countingPeriod == 0)
            counts.push_back(vessel.countInSmallVolume(particles));
        if (frame == frames)
            break;
        stepGas(particles, vessel);
    }
    return counts;
}

countseries::Series settledCounts(const countseries::Series& run, std::size_t frameRate,
                                  double seconds)
{
    countseries::Series settled;
    for (std::size_t tick = 0; tick < run.size(); ++tick) {
        const std::uint64_t frame = tick * countingPeriod;
        // A tick exactly at the limit still belongs. Callers pass INFINITY to take the run to its
        // end.
        if (double(frame) > seconds * double(frameRate))
            break;
        if (fluctuation::isSettled(frame, frameRate))
            settled.push_back(run[tick]);
    }
    return settled;
}

std::size_t longRunLags(const fluctuation::Theory& t, const std::vector<countseries::Series>& runs,
                        std::size_t frameRate)
{
    const std::size_t wide = fluctuation::countWindow(t, tickSeconds(frameRate),
                                                      fluctuation::truthWindowScale);
    if (runs.empty())
        return wide;
    // The first run stands for the rest, which holds when they have the same number of frames, as
    // those of runsOf do. The cap keeps the lags to a fixed share of the settled counts, rounded
    // down.
    const double settled = double(settledCounts(runs.front(), frameRate, INFINITY).size());
    return std::min(wide, static_cast<std::size_t>(countseries::mostWindowShare * settled));
}

FluctuationMeasurement measureFluctuations(const std::vector<countseries::Series>& runs,
                                           std::size_t frameRate, std::size_t lags)
{
    std::vector<countseries::Series> settled;
    for (const countseries::Series& r : runs)
        settled.push_back(settledCounts(r, frameRate, INFINITY));
    const double tick = tickSeconds(frameRate);
    // The estimate takes the runs together, while jackknifeError below repeats it with one run
    // missing at a time, using the same lags so that the errors belong to these values.
    const countseries::SeriesEstimate all = countseries::estimateSeries(settled, lags);
    FluctuationMeasurement m;
    m.mean = all.mean;
    m.meanError = jackknifeError(settled, lags, [](const auto& e) { return e.mean; });
    m.variance = all.estimated() ? all.variance : NAN;
    m.varianceError = jackknifeError(settled, lags, [](const auto& e) { return e.variance; });
    // The series estimate counts time in ticks; the factor turns it into seconds.
    m.correlationTime = all.estimated() ? all.integratedTime * tick : NAN;
    m.correlationTimeError =
        jackknifeError(settled, lags, [&](const auto& e) { return e.integratedTime * tick; });
    return m;
}

LessonCoverage lessonCoverage(const std::vector<countseries::Series>& runs,
                              std::size_t frameRate, std::size_t lags, double seconds,
                              const FluctuationMeasurement& truth)
{
    const double tick = tickSeconds(frameRate);
    LessonCoverage c;
    c.seconds = seconds;
    c.runs = runs.size();
    for (const countseries::Series& r : runs) {
        const countseries::SeriesEstimate e =
            countseries::estimateSeries(settledCounts(r, frameRate, seconds), lags);
        // A run without an estimate stays in c.runs but not in c.shown, and adds nothing to the
        // sums.
        if (!e.estimated())
            continue;
        ++c.shown;
        const double time = e.integratedTime * tick, timeError = e.integratedTimeError * tick;
        c.variance += e.variance / truth.variance;
        c.correlationTime += time / truth.correlationTime;
        // With a true variance of 10, a run showing 11 ± 1.5 covers it and one showing 12 ± 1.5
        // does not. The sums of 1 and 0 become shares below.
        c.varianceCovered += std::abs(e.variance - truth.variance) <= e.varianceError ? 1 : 0;
        c.correlationTimeCovered += std::abs(time - truth.correlationTime) <= timeError ? 1 : 0;
    }
    // At least 1, so that with no run shown the sums are divided safely and stay 0; the report
    // then prints dashes instead of them.
    const double shown = std::max<double>(1, double(c.shown));
    c.variance /= shown;
    c.correlationTime /= shown;
    c.varianceCovered /= shown;
    c.correlationTimeCovered /= shown;
    return c;
}

int runFluctuationEnsemble(const EnsembleOptions& o, const ParameterValues& p)
{
    const std::vector<countseries::Series> runs =
        runsOf<countseries::Series>(o, [&](std::uint32_t seed, std::uint64_t frames) {
            return runFluctuation(p, o.screen, frameRate, frames, seed);
        });
    // Built from the same arguments as the vessel in each run, so theory and runs describe the
    // same geometry.
    const Vessel vessel(o.screen.width, o.screen.height, p.smallVolumeFraction, p.holeFraction);
    const fluctuation::Theory t =
        fluctuation::theory(vessel, p.particleCount, p.particleRadius, p.speed, frameRate);
    const double tick = tickSeconds(frameRate);
    // Two numbers of lags: the lessons use the window's own, so that they reproduce what it shows,
    // and the ensemble's truth uses the wider one.
    const std::size_t lessonLags = fluctuation::countWindow(t, tick);
    const std::size_t truthLags = longRunLags(t, runs, frameRate);
    const FluctuationMeasurement m = measureFluctuations(runs, frameRate, truthLags);
    const double np = t.share * double(p.particleCount);

    header(o, "Number fluctuations");
    row("counts judged", "after the first " + fixed(fluctuation::settledSeconds, 0) + " s");
    row("packing eta; S of hard discs (Henderson)",
        fixed(t.packing, 4) + "; " + fixed(fluctuation::hardDiscCompressibility(t.packing), 4));
    row("packing as the frame step excludes; its S",
        fixed(t.steppedPacking, 4) + "; " + fixed(t.compressibility, 4));
    row("mean count in the small volume; N p",
        withError(m.mean, m.meanError, 3) + "; " + fixed(np, 3));
    row("variance of the count, measured", withError(m.variance, m.varianceError, 3));
    row("variance, binomial N p (1 - p); times S",
        fixed(t.binomialVariance, 3) + "; " + fixed(t.variance, 3));
    row("the law's reach for this gas", lawReachName(fluctuation::lawReach(t, p.particleCount)));
    row("correlation time (integrated), measured",
        withError(m.correlationTime, m.correlationTimeError, 3) + " s");
    row("relaxation time of the exchange, (1 - p) S / lambda", fixed(t.correlationTime, 3) + " s");
    row("lags summed: the window's; the runs'",
        std::to_string(lessonLags) + "; " + std::to_string(truthLags));
    for (double seconds : lessonLengths) {
        // The lengths rise, so the first one longer than the runs ends the loop: runs of 200 s
        // report 60 and 180 but not 600.
        if (seconds > o.seconds)
            break;
        const LessonCoverage c = lessonCoverage(runs, frameRate, lessonLags, seconds, m);
        row("window at " + fixed(seconds, 0) + " s: runs showing values",
            std::to_string(c.shown) + " of " + std::to_string(c.runs));
        // Takes the mean ratio as it is and the covered share as a percentage: 1.02 and 0.68 print
        // as 1.020; 68.0 %.
        const auto shares = [&](double mean, double covered) {
            return c.shown == 0 ? std::string("—; —")
                                : fixed(mean, 3) + "; " + fixed(100 * covered, 1) + " %";
        };
        row("  variance: mean shown / measured; +-1 sigma covers",
            shares(c.variance, c.varianceCovered));
        row("  corr. time: mean shown / measured; +-1 sigma covers",
            shares(c.correlationTime, c.correlationTimeCovered));
    }
    return 0;
}
