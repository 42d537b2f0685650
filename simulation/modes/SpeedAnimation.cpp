/*
 * Animates the speed distribution and feeds its plot. On the window thread, runWindow calls
 * frameWork and then drawFrame for each unpaused frame; at counting ticks frameWork updates the
 * speeds and rewrites the histogram table in the statistics file. On the main thread, refreshPlot
 * supplies the script that draws this file, and the file is written under run.plotMutex. The
 * constructor places the texts from top to bottom, since each position depends on the text above
 * it.
 */
#include "SpeedAnimation.h"

#include "FrameStep.h"
#include "GasAnimation.h"
#include "PlotImage.h"
#include "PlotScript.h"
#include "RandomStart.h"
#include "ResultLines.h"
#include "WindowText.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

// The mean free time's line stands under the two lines of the caption, in
// character sizes of the caption.
constexpr float meanFreeTimeLines = 2.4f;

// The widest time the tests make room for: a few discs that crawl go minutes
// between collisions.
constexpr double longestMeanFreeTime = 99999.99;

// Gives three lists of one entry per bin: the centres, the density at the start and the density
// now. The centres come from the start's histogram alone, so the present one must keep the same
// bins.
std::vector<std::vector<double>> histogramTable(const SpeedState& s)
{
    std::vector<double> centres;
    for (std::size_t bin = 0; bin < s.start.density.size(); ++bin)
        centres.push_back(s.start.binCentre(bin));
    return {centres, s.start.density, s.now.density};
}

}  // namespace

sf::Vector2f meanFreeTimePosition(const WindowLayout& layout, const sf::Text& agreementTime)
{
    // With a caption at y = 900 in size 20 this gives 900 + 2.4 * 20 = 948; if the agreement time
    // reaches down to 960, the line moves to 960 instead.
    const float underCaption =
        layout.deviationCaption.y +
        meanFreeTimeLines * static_cast<float>(layout.deviationCaptionCharacterSize);
    return {layout.deviationCaption.x, std::max(underCaption, lineBelow(agreementTime))};
}

std::string meanFreeTimeText(double theory, double program, Language language)
{
    const DemonstrationTexts& texts = demonstrationTexts(language);
    std::ostringstream text;
    // A new stream takes the global locale, which could bring a decimal comma or digit grouping;
    // the classic one keeps 0.34 as it is.
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(2);
    // Becomes a comma only after the theory's time has been written, so a program's time standing
    // alone does not begin with one.
    const char* separator = "";
    if (std::isfinite(theory)) {
        text << theory << texts.byTheory;
        separator = ", ";
    }
    if (std::isfinite(program))
        text << separator << program << texts.inProgram;
    const std::string times = text.str();
    // The heading is put in front only when at least one time was finite; otherwise the line stays
    // empty.
    return times.empty() ? "" : texts.meanFreeTime + times;
}

std::string widestMeanFreeTimeText(Language language)
{
    return meanFreeTimeText(longestMeanFreeTime, longestMeanFreeTime, language);
}

std::string agreementCaptionText(const SpeedState& speeds, Language language)
{
    if (!speeds.tooFewToTest)
        return modeTexts(speedDemonstrationNumber, language).deviationCaption;
    return demonstrationTexts(language).tooFewDiscs + std::to_string(leastTestedSpeedCount);
}

// The temporary engine lives until the private constructor has returned, long enough for the
// random fill that draws from it.
SpeedAnimation::SpeedAnimation(const MonitorArea& monitor, std::size_t frameRate,
                               std::size_t particleCount, float particleRadius,
                               float maxInitialSpeed, Language language)
    : SpeedAnimation(monitor, frameRate, particleCount, particleRadius, maxInitialSpeed, language,
                     std::mt19937(std::random_device()()))
{
}

// The members are built in the order of their declaration: the particles need the vessel, and the
// speeds need both. The window is given the parameter language_ because the member language is
// initialised only after it.
SpeedAnimation::SpeedAnimation(const MonitorArea& monitor, std::size_t frameRate,
                               std::size_t particleCount, float particleRadius,
                               float maxInitialSpeed, Language language_, std::mt19937&& engine)
    : run(frameRate),
      vessel(monitor.width, monitor.height, speedVesselSmallVolume, speedVesselHole),
      particles(randomFill(vessel, particleCount, particleRadius, maxInitialSpeed, particleColor,
                           engine)),
      speeds(speedState(vessel, particles, particleRadius, frameRate)),
      window(monitor, demonstrationNumber, language_,
             gasPlotAreaPosition(vessel, static_cast<float>(monitor.height)), gasLabelOffsets),
      overlays(vessel),
      language(language_)
{
    const WindowLayout& layout = window.layout;
    setUpText(agreementCaption, agreementCaptionText(speeds, language), layout.deviationCaption,
              layout.deviationCaptionCharacterSize, window.font);
    setUpText(agreementTime, "", layout.deviationTime, layout.deviationTimeCharacterSize,
              window.font);
    // The time itself is still empty here, so its place is worked out with the widest text it may
    // have to show.
    window.placeResult(agreementTime, agreementCaption, layout.deviationCaption.y,
                       deviationTimeText(widestDeviationTime, language));
    // Must follow placeResult: the position is read from where the agreement time now stands.
    setUpText(meanFreeTime, "", meanFreeTimePosition(layout, agreementTime),
              layout.deviationCaptionCharacterSize, window.font);
    showMeanFreeTime();
    // The widest line is laid out in a copy, which leaves the shown text alone; the buttons are
    // then kept below the widest line rather than below the present, perhaps shorter, one.
    sf::Text widest = meanFreeTime;
    wrapLeftOf(widest, window.panelRight(), widestMeanFreeTimeText(language),
               widestMeanFreeTimeText(language));
    window.keepButtonsBelow(lineBelow(widest));

    window.resetPlotPicture();
    StatisticsFile(row.statisticsPath).empty();
}

void SpeedAnimation::runWindow()
{
    StatisticsFile statistics(row.statisticsPath);
    window.animate(run, [&](sf::RenderWindow& target) {
        frameWork(statistics);
        drawFrame(target);
    });
}

// One frame's work, with counting before moving: frame 0 therefore records the start itself,
// before any disc has moved. The frame number stays the same throughout, as animate raises the
// counter only after the frame has been drawn.
void SpeedAnimation::frameWork(StatisticsFile& statistics)
{
    const std::uint64_t frame = run.frameCounter;
    if (frame % countingPeriod == 0) {
        // The agreement time is dereferenced only when speedTick returns true, so a true result
        // must mean that the time has been set.
        if (speedTick(speeds, frame, particles))
            agreementTime.setString(
                fromUtf8(deviationTimeText(*speeds.agreementTime, language)));
        showMeanFreeTime();
        record(statistics);
    }
    if (isPlotBindingFrame(frame))
        window.bindPlot(run);
    // Added up on every frame, not just at ticks, so that no collision between two ticks is left
    // out of the count.
    speeds.pairsTurned += stepGas(particles, vessel).pairsTurned;
}

void SpeedAnimation::showMeanFreeTime()
{
    // wrapLeftOf may have made the line smaller at an earlier tick; starting again from the full
    // size lets it grow back when the text gets shorter.
    meanFreeTime.setCharacterSize(window.layout.deviationCaptionCharacterSize);
    wrapLeftOf(meanFreeTime, window.panelRight(),
               meanFreeTimeText(speeds.meanFreeTime, speeds.collisionTime, language),
               widestMeanFreeTimeText(language));
}

// The table is built before the lock is taken, since the densities belong to the window thread;
// only the writing of the file has to keep the refresher out.
void SpeedAnimation::record(StatisticsFile& statistics)
{
    const std::vector<std::vector<double>> table = histogramTable(speeds);
    std::lock_guard<std::mutex> lock(run.plotMutex);
    statistics.replaceTable(table);
}

void SpeedAnimation::drawFrame(sf::RenderWindow& target)
{
    drawVesselFrame(target, window, overlays, vessel, particles, run,
                    {&agreementCaption, &agreementTime, &meanFreeTime});
}

// The two numbers are copied into the lambda, which runs on the main thread at each refresh. They
// do not change during the run, so the copies stay right and need no lock.
void SpeedAnimation::refreshPlot()
{
    const float speedMax = static_cast<float>(speeds.speedMax);
    const float meanSquareSpeed = static_cast<float>(speeds.meanSquareSpeed);
    window.refreshPlot(
        run,
        [=](const PlotPicture& picture) {
            return speedScript(picture, row.statisticsPath, speedMax, meanSquareSpeed);
        },
        gasRefreshPeriod);
}
