/*
 * Records how many discs are in the small volume at regular ticks and compares the spread of those
 * counts with a theoretical law. The constructor prepares the gas, the theory and the text layout.
 * Then runWindow, on the window thread, counts, updates the estimate, writes the table and moves
 * the discs, while refreshPlot on the main thread has gnuplot draw that table. The run's plotMutex
 * guards the writing of the table.
 */
#include "FluctuationAnimation.h"

#include "CountingTick.h"
#include "FrameStep.h"
#include "GasAnimation.h"
#include "PlotImage.h"
#include "PlotScript.h"
#include "ResultLines.h"
#include "WindowText.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <locale>
#include <sstream>

namespace {

// Each pair holds the Russian words, then the English; inLanguage picks one. Blanks and brackets
// are part of the words because the lines are built by plain joining.
constexpr Texts varianceWords{"Дисперсия: ", "Variance: "};
constexpr Texts lawWords{" (закон: ", " (law: "};
constexpr Texts correlationWords{"Время корреляции: ", "Correlation time: "};
constexpr Texts noTheoryWords{" (теория не подтвердилась)", " (no theory confirmed)"};
constexpr Texts waitWords{"счёт через ", "counting in "};
constexpr Texts tooFewCountsWords{"мало отсчётов", "too few counts yet"};
constexpr Texts settledWords{"Отсчёты после первых ", "Counts after the first "};

// Why the law is not shown beside the variance.
Texts lawMissing(fluctuation::LawReach reach)
{
    switch (reach) {
    case fluctuation::LawReach::Holds:
        return {"", ""};
    case fluctuation::LawReach::TooFewDiscs:
        return {" (закона нет: мало частиц)", " (no law: too few discs)"};
    case fluctuation::LawReach::TooThin:
        return {" (закона нет: газ слишком разрежен)", " (no law: the gas is too thin)"};
    case fluctuation::LawReach::TooCrowded:
        return {" (закона нет: газ слишком плотный)", " (no law: the gas is too crowded)"};
    }
    return {"", ""};
}

// The widest values the lines make room for.
constexpr double widestValue = 999.9;
// A wait is shown as whole seconds, so two digits are allowed for.
constexpr double widestWait = 99;
// The plot's counts reach this many standard deviations of the law either side of N p.
constexpr double plotSpread = 4.5;

std::string oneDecimal(double value)
{
    std::ostringstream text;
    // The classic locale keeps the decimal point a dot whatever the user's settings: 12.34 becomes
    // "12.3". NaN and infinity become a dash.
    text.imbue(std::locale::classic());
    if (std::isfinite(value))
        text << std::fixed << std::setprecision(1) << value;
    else
        text << "—";
    return text.str();
}

// "23 с" ("23 s"): a whole number of seconds, as a count-down shows them.
std::string wholeSeconds(double seconds, Language language)
{
    std::ostringstream text;
    // Rounding up keeps the count-down from showing 0 while time remains: 22.1 gives 23, and 0.1
    // gives 1.
    text << static_cast<long>(std::ceil(seconds)) << (language == Language::English ? " s" : " с");
    return text.str();
}

// "12.3 ± 1.4", "счёт через 23 секунд" or "мало отсчётов", with `unit` after a number.
std::string readingText(const Reading& r, const std::string& unit, Language language)
{
    // The wait is tested first because a waiting reading also has a NaN value and would otherwise
    // be reported as too few counts.
    if (r.secondsToWait > 0)
        return inLanguage(waitWords, language) + wholeSeconds(r.secondsToWait, language);
    if (!std::isfinite(r.value))
        return inLanguage(tooFewCountsWords, language);
    return oneDecimal(r.value) + " ± " + oneDecimal(r.error) + unit;
}

}  // namespace

std::string varianceText(const Reading& measured, double law, fluctuation::LawReach reach,
                         Language language)
{
    // The law's number appears only where the law holds; otherwise the reason takes its place, so
    // a value outside its range is not shown as a prediction.
    const std::string lawPart = reach == fluctuation::LawReach::Holds
                                    ? inLanguage(lawWords, language) + oneDecimal(law) + ")"
                                    : inLanguage(lawMissing(reach), language);
    return inLanguage(varianceWords, language) + readingText(measured, "", language) + lawPart;
}

std::string correlationTimeText(const Reading& measured, Language language)
{
    return inLanguage(correlationWords, language) +
           readingText(measured, secondsUnit(language), language) +
           inLanguage(noTheoryWords, language);
}

std::string settledText(Language language)
{
    return inLanguage(settledWords, language) + wholeSeconds(fluctuation::settledSeconds, language);
}

// Initialisation follows the declaration order in the class: the theory needs the vessel, and the
// reach, lags and law need the theory. The window is built before the language member, hence the
// parameter language_ is passed to it. There are N + 1 slots in timesSeen because a count may be
// anything from 0 to N.
FluctuationAnimation::FluctuationAnimation(const MonitorArea& monitor, std::size_t frameRate,
                                           std::size_t particleCount, float particleRadius,
                                           float maxInitialSpeed, float smallVolumeFraction,
                                           float holeFraction, Language language_)
    : run(frameRate),
      vessel(monitor.width, monitor.height, smallVolumeFraction, holeFraction),
      theory(fluctuation::theory(vessel, particleCount, particleRadius, maxInitialSpeed,
                                 frameRate)),
      reach(fluctuation::lawReach(theory, particleCount)),
      lags(fluctuation::countWindow(theory, double(countingPeriod) / double(frameRate))),
      timesSeen(particleCount + 1, 0.0),
      law(fluctuation::countLaw(particleCount, theory.share, theory.compressibility)),
      window(monitor, row.number, language_,
             gasPlotAreaPosition(vessel, static_cast<float>(monitor.height)), gasLabelOffsets),
      overlays(vessel),
      language(language_)
{
    // The program's promised first line on standard output: the desktop
    // height, a blank and the width.
    std::cout << monitor.height << ' ' << monitor.width << std::endl;
    // The engine is seeded from the system, so runs start from different arrangements.
    std::mt19937 engine(std::random_device{}());
    particles = fluctuation::spreadStart(vessel, particleCount, particleRadius, maxInitialSpeed,
                                         particleColor, engine);

    const WindowLayout& layout = window.layout;
    const unsigned size = layout.deviationCaptionCharacterSize;
    // All three lines start at the same place; wrapping and stacking below one another come next.
    setUpText(varianceLine, "", layout.deviationCaption, size, window.font);
    setUpText(timeLine, "", layout.deviationCaption, size, window.font);
    setUpText(settledLine, "", layout.deviationCaption, size, window.font);
    // This text does not change, so it serves as its own widest form and is wrapped just once;
    // later updates only move it.
    wrapLeftOf(settledLine, window.panelRight(), settledText(language), settledText(language));
    showValues(0);
    // The buttons are placed once, for the tallest form of the lines, so they need not move as the
    // readings change.
    window.keepButtonsBelow(lowestLineAtTheWidest());

    // The picture and the statistics file are reset here, before the window's loop and the plot
    // refresher use them.
    window.resetPlotPicture();
    StatisticsFile(row.statisticsPath).empty();
}

// Where the lines end when each says the most it can: the variance line
// and the time line at their widest, the note under them.
float FluctuationAnimation::lowestLineAtTheWidest() const
{
    // Works on copies, so measuring leaves the displayed lines alone.
    sf::Text variance = varianceLine, time = timeLine, note = settledLine;
    float lowest = 0;
    // The three kinds of reading may break into different numbers of lines, so each is laid out
    // from the top down and the lowest end is kept.
    for (const Reading& r : widestReadings()) {
        const std::string v = varianceText(r, widestValue, reach, language);
        wrapLeftOf(variance, window.panelRight(), v, v);
        time.setPosition(time.getPosition().x, lineBelow(variance));
        const std::string t = correlationTimeText(r, language);
        wrapLeftOf(time, window.panelRight(), t, t);
        note.setPosition(note.getPosition().x, lineBelow(time));
        lowest = std::max(lowest, lineBelow(note));
    }
    return lowest;
}

std::vector<Reading> FluctuationAnimation::widestReadings()
{
    // In order: waiting, too few counts, and a value with its error, the three forms readingText
    // can produce.
    return {{widestWait, NAN, NAN}, {0, NAN, NAN}, {0, widestValue, widestValue}};
}

// A reading that says the same words as `r` with the widest numbers.
Reading FluctuationAnimation::widestLike(const Reading& r)
{
    // The tests must match those in readingText, or room would be made for different words. For
    // example, 12.3 ± 1.4 maps to 999.9 ± 999.9, while a wait of 7 seconds maps to 99.
    if (r.secondsToWait > 0)
        return {widestWait, NAN, NAN};
    if (!std::isfinite(r.value))
        return {0, NAN, NAN};
    return {0, widestValue, widestValue};
}

void FluctuationAnimation::runWindow()
{
    // The file object outlives the loop: the lambda refers to it, and animate returns only after
    // the window has closed.
    StatisticsFile statistics(row.statisticsPath);
    window.animate(run, [&](sf::RenderWindow& target) {
        frameWork(statistics);
        drawFrame(target);
    });
}

void FluctuationAnimation::frameWork(StatisticsFile& statistics)
{
    // The counter is read once, so the whole frame works with one number.
    const std::uint64_t frame = run.frameCounter;
    // Frame 0 passes this test too. Before the gas has settled, a tick still refreshes the lines
    // and the table but adds no count.
    if (frame % countingPeriod == 0) {
        if (fluctuation::isSettled(frame, run.frameRate)) {
            counts.push_back(vessel.countInSmallVolume(particles));
            // The index is capped at the last slot: with 100 discs there are 101 slots, and the
            // highest index is 100.
            timesSeen[std::min<std::size_t>(counts.back(), timesSeen.size() - 1)] += 1.0;
            // The new count must already be in the series, since the estimate is made again from
            // all of it.
            estimate = countseries::estimateSeries(counts, lags);
        }
        // Time is derived from frames, not from a clock: frame 600 at 60 frames a second is 10
        // seconds.
        showValues(double(frame) / double(run.frameRate));
        record(statistics);
    }
    if (isPlotBindingFrame(frame))
        window.bindPlot(run);
    // The discs move after the count, so a tick counts the positions from before this step, while
    // drawFrame shows those after it.
    stepGas(particles, vessel);
}

void FluctuationAnimation::showValues(double seconds)
{
    const double tickSeconds = double(countingPeriod) / double(run.frameRate);
    // With 30 seconds to settle, 7.2 seconds into the run leaves 22.8, shown as 23. Once settled,
    // this is zero or negative, and the NaN value then reads as too few counts until an estimate
    // exists.
    Reading variance{fluctuation::settledSeconds - seconds, NAN, NAN};
    Reading time = variance;
    if (estimate.estimated()) {
        variance = {0, estimate.variance, estimate.varianceError};
        // The estimate measures time in ticks: 5 ticks of 0.5 seconds make 2.5 seconds.
        time = {0, estimate.integratedTime * tickSeconds,
                estimate.integratedTimeError * tickSeconds};
    }
    // The widest text of the same kind is passed along with the current one, so line breaks can
    // allow for longer numbers. The lines are handled from top to bottom, because each one's
    // position depends on where the line above ends.
    wrapLeftOf(varianceLine, window.panelRight(),
               varianceText(variance, theory.variance, reach, language),
               varianceText(widestLike(variance), widestValue, reach, language));
    timeLine.setPosition(timeLine.getPosition().x, lineBelow(varianceLine));
    wrapLeftOf(timeLine, window.panelRight(), correlationTimeText(time, language),
               correlationTimeText(widestLike(time), language));
    settledLine.setPosition(settledLine.getPosition().x, lineBelow(timeLine));
}

// The table the plot reads: each count, the share of the settled ticks
// that saw it, the law's probability of it, and the band within which the
// share scatters about the law for so many correlated counts (no band
// before the counts' correlation time is known, no law where it does not
// hold).
void FluctuationAnimation::record(StatisticsFile& statistics)
{
    const double n = double(counts.size());
    std::vector<std::vector<double>> table(5);
    // Both law and timesSeen are indexed by the count itself, so law must not be the longer of the
    // two.
    for (std::size_t k = 0; k < law.size(); ++k) {
        // A NaN here carries through to the band's edges, leaving columns 2 to 4 without numbers
        // where the law does not hold.
        const double p = reach == fluctuation::LawReach::Holds ? law[k] : NAN;
        const double scatter = estimate.estimated()
                                   ? fluctuation::shareScatter(p, n, estimate.integratedTime)
                                   : NAN;
        table[0].push_back(double(k));
        // Before the first settled tick n is 0 and the share is written as 0, avoiding 0 / 0.
        // Later, a count seen in 12 of 80 ticks gets 0.15.
        table[1].push_back(n > 0 ? timesSeen[k] / n : 0.0);
        table[2].push_back(p);
        // A share cannot be negative, so the lower edge stops at 0: p = 0.02 with scatter 0.03
        // gives 0, not -0.01.
        table[3].push_back(p - scatter < 0 ? 0.0 : p - scatter);  // NaN stays NaN
        table[4].push_back(p + scatter);
    }
    // The lock is taken once the table is complete, so the other thread waits only for the write.
    std::lock_guard<std::mutex> lock(run.plotMutex);
    statistics.replaceTable(table);
}

void FluctuationAnimation::drawFrame(sf::RenderWindow& target)
{
    // Lines are listed from top to bottom, as showValues stacks them.
    drawVesselFrame(target, window, overlays, vessel, particles, run,
                    {&varianceLine, &timeLine, &settledLine});
}

void FluctuationAnimation::refreshPlot()
{
    const double n = double(particles.size());
    const double mean = n * theory.share;
    // The floor of 1 under the variance keeps the range at least 4.5 counts either side of the
    // mean, even when nearly all discs are expected in one volume.
    const double spread = plotSpread * std::sqrt(std::max(theory.binomialVariance, 1.0));
    // Limits stay within 0 to N, with half a count added so that whole counts do not fall on the
    // edge. For 100 discs, a share of 0.2 and a variance of 16, the mean is 20 and the spread 18,
    // giving 1.5 to 38.5.
    const double low = std::max(0.0, std::floor(mean - spread)) - 0.5;
    const double high = std::min(n, std::ceil(mean + spread)) + 0.5;
    // The limits are copied into the lambda and stay fixed for the run, so the axis does not shift
    // between passes. This call blocks until the window thread has been joined.
    window.refreshPlot(
        run,
        [=](const PlotPicture& picture) {
            return fluctuationScript(picture, row.statisticsPath, low, high);
        },
        gasRefreshPeriod);
}
