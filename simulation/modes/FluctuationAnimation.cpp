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

constexpr Texts varianceWords{"Дисперсия: ", "Variance: "};
constexpr Texts lawWords{" (закон: ", " (law: "};
constexpr Texts correlationWords{"Время корреляции: ", "Correlation time: "};
constexpr Texts theoryWords{" (теория: ", " (theory: "};

// The autocorrelation shown is followed up to this many ticks.
constexpr std::size_t shownMaxLag = 90;
// The widest values the lines make room for.
constexpr double widestVariance = 999.9;
constexpr double widestCorrelationTime = 999.9;
// The plot's counts reach this many standard deviations of the law either side of N p.
constexpr double plotSpread = 4.5;

const char* of(const Texts& t, Language language)
{
    return language == Language::English ? t.english : t.russian;
}

std::string oneDecimal(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    if (std::isfinite(value))
        text << std::fixed << std::setprecision(1) << value;
    else
        text << "—";
    return text.str();
}

}  // namespace

std::string varianceText(double measured, double law, Language language)
{
    return std::string(of(varianceWords, language)) + oneDecimal(measured) +
           of(lawWords, language) + oneDecimal(law) + ")";
}

std::string correlationTimeText(double measured, double theory, Language language)
{
    const auto withUnit = [language](double seconds) {
        return std::isfinite(seconds) ? oneDecimal(seconds) + secondsUnit(language)
                                      : std::string("—");
    };
    return std::string(of(correlationWords, language)) + withUnit(measured) +
           of(theoryWords, language) + withUnit(theory) + ")";
}

FluctuationAnimation::FluctuationAnimation(const MonitorArea& monitor, std::size_t frameRate,
                                           std::size_t particleCount, float particleRadius,
                                           float maxInitialSpeed, float smallVolumeFraction,
                                           float holeFraction, Language language_)
    : run(frameRate),
      vessel(monitor.width, monitor.height, smallVolumeFraction, holeFraction),
      theory(fluctuation::theory(vessel, particleCount, particleRadius, maxInitialSpeed,
                                 frameRate)),
      timesSeen(particleCount + 1, 0.0),
      law(fluctuation::binomialLaw(particleCount, theory.share)),
      window(monitor, row.number, language_,
             gasPlotAreaPosition(vessel, static_cast<float>(monitor.height)), gasLabelOffsets),
      overlays(vessel),
      language(language_)
{
    // The program's promised first line on standard output: the desktop
    // height, a blank and the width.
    std::cout << monitor.height << ' ' << monitor.width << std::endl;
    std::mt19937 engine(std::random_device{}());
    particles = fluctuation::spreadStart(vessel, particleCount, particleRadius, maxInitialSpeed,
                                         particleColor, engine);

    const WindowLayout& layout = window.layout;
    const unsigned size = layout.deviationCaptionCharacterSize;
    setUpText(varianceLine, "", layout.deviationCaption, size, window.font);
    showVariance(NAN);
    setUpText(timeLine, "", {layout.deviationCaption.x, lineBelow(varianceLine)}, size,
              window.font);
    showCorrelationTime(NAN);
    sf::Text widest = timeLine;
    const std::string widestTime =
        correlationTimeText(widestCorrelationTime, widestCorrelationTime, language);
    wrapLeftOf(widest, window.panelRight(), widestTime, widestTime);
    window.keepButtonsBelow(lineBelow(widest));

    window.resetPlotPicture();
    StatisticsFile(row.statisticsPath).empty();
}

void FluctuationAnimation::runWindow()
{
    StatisticsFile statistics(row.statisticsPath);
    window.animate(run, [&](sf::RenderWindow& target) {
        frameWork(statistics);
        drawFrame(target);
    });
}

void FluctuationAnimation::frameWork(StatisticsFile& statistics)
{
    const std::uint64_t frame = run.frameCounter;
    if (frame % countingPeriod == 0) {
        counts.push_back(vessel.countInSmallVolume(particles));
        timesSeen[std::min<std::size_t>(counts.back(), timesSeen.size() - 1)] += 1.0;
        const fluctuation::CountMoments m = fluctuation::countMoments({counts}, shownMaxLag);
        const double tickSeconds = double(countingPeriod) / double(run.frameRate);
        showVariance(counts.size() > 1 ? m.variance : NAN);
        showCorrelationTime(fluctuation::correlationTime(m.autocorrelation, tickSeconds));
        record(statistics);
    }
    if (isPlotBindingFrame(frame))
        window.bindPlot(run);
    stepGas(particles, vessel);
}

void FluctuationAnimation::showVariance(double measured)
{
    wrapLeftOf(varianceLine, window.panelRight(),
               varianceText(measured, theory.variance, language),
               varianceText(widestVariance, widestVariance, language));
}

void FluctuationAnimation::showCorrelationTime(double measured)
{
    wrapLeftOf(timeLine, window.panelRight(),
               correlationTimeText(measured, theory.correlationTime, language),
               correlationTimeText(widestCorrelationTime, widestCorrelationTime, language));
}

// The table the plot reads: each count seen, the share of the ticks that
// saw it, and the binomial law's probability of it.
void FluctuationAnimation::record(StatisticsFile& statistics)
{
    std::vector<std::vector<double>> table(3);
    for (std::size_t k = 0; k < law.size(); ++k) {
        table[0].push_back(double(k));
        table[1].push_back(timesSeen[k] / double(counts.size()));
        table[2].push_back(law[k]);
    }
    std::lock_guard<std::mutex> lock(run.plotMutex);
    statistics.replaceTable(table);
}

void FluctuationAnimation::drawFrame(sf::RenderWindow& target)
{
    drawVesselFrame(target, window, overlays, vessel, particles, run,
                    {&varianceLine, &timeLine});
}

void FluctuationAnimation::refreshPlot()
{
    const double n = double(particles.size());
    const double mean = n * theory.share;
    const double spread = plotSpread * std::sqrt(std::max(theory.binomialVariance, 1.0));
    const double low = std::max(0.0, std::floor(mean - spread)) - 0.5;
    const double high = std::min(n, std::ceil(mean + spread)) + 0.5;
    window.refreshPlot(
        run,
        [=](const PlotPicture& picture) {
            return fluctuationScript(picture, row.statisticsPath, low, high);
        },
        gasRefreshPeriod);
}
