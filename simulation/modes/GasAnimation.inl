#pragma once

// The members of GasAnimation, made for a gas demonstration in the file of
// its own animation (AtomDecayAnimation.cpp, PoissonAnimation.cpp).
#include "GasAnimation.h"

#include "FrameStep.h"
#include "LeastCount.h"
#include "PlotImage.h"
#include "RandomStart.h"
#include "StatisticsFile.h"
#include "StatisticsTick.h"
#include "WindowText.h"

#include <algorithm>
#include <iostream>
#include <random>

template <class Mode>
GasAnimation<Mode>::GasAnimation(const MonitorArea& monitor, std::size_t frameRate,
                                 std::size_t particleCount_, float particleRadius,
                                 float maxInitialSpeed, float smallVolumeFraction,
                                 float holeFraction, Language language)
    : run(frameRate),
      particleCount(particleCount_),
      vessel(monitor.width, monitor.height, smallVolumeFraction, holeFraction),
      window(monitor, Mode::number, language,
             gasPlotAreaPosition(vessel, static_cast<float>(monitor.height)), gasLabelOffsets),
      overlays(vessel)
{
    // The program's promised first line on standard output: the desktop
    // height, a blank and the width. Keep it as it is.
    std::cout << monitor.height << ' ' << monitor.width << std::endl;
    counting.lastCount = Mode::initialLastCount(particleCount);
    counting.language = language;

    std::random_device seed;
    std::mt19937 engine(seed());
    particles = randomStart(vessel, particleCount, particleRadius, maxInitialSpeed, particleColor,
                            engine);

    // Too few discs: no constant and no time, and the caption says why.
    const std::string caption = tooFewToJudge<Mode>(particleCount)
                                    ? tooFewDiscsText<Mode>(language)
                                    : window.texts.deviationCaption;
    setUpText(deviationCaption, caption, window.layout.deviationCaption,
              window.layout.deviationCaptionCharacterSize, window.font);
    setUpText(deviationTime, "", window.layout.deviationTime,
              window.layout.deviationTimeCharacterSize, window.font);
    window.placeResult(deviationTime, deviationCaption, window.layout.deviationCaption.y,
                       deviationTimeText(widestDeviationTime, language));
    // The fitted constant is a result of its own: a paragraph under the
    // caption and the time, from the caption's left edge, broken within the
    // panel's width as its widest text needs.
    setUpText(fittedConstant, "",
              {window.layout.deviationCaption.x,
               std::max(lineBelow(deviationCaption), lineBelow(deviationTime)) +
                   paragraphGap(deviationCaption)},
              window.layout.deviationCaptionCharacterSize, window.font);
    const std::string widest = constantText(Mode::widestConstant, Mode::widestError);
    wrapLeftOf(fittedConstant, window.panelRight(), widest, widest);
    window.keepButtonsBelow(lineBelow(fittedConstant));
    fittedConstant.setString("");

    window.resetPlotPicture();
    StatisticsFile(statisticsPath).empty();
}

template <class Mode>
void GasAnimation<Mode>::runWindow()
{
    StatisticsFile statistics(statisticsPath);
    window.animate(run, [&](sf::RenderWindow& target) {
        frameWork(statistics);
        drawFrame(target);
    });
}

template <class Mode>
void GasAnimation<Mode>::frameWork(StatisticsFile& statistics)
{
    const std::uint64_t frame = run.frameCounter;
    if (frame % countingPeriod == 0) {
        const bool wasShown = counting.deviationShown;
        countingTick<Mode>(counting, frame, run.frameRate, particleCount,
                           vessel.countInSmallVolume(particles), statistics, run.plotMutex,
                           std::cout);
        if (judged())
            showResults(wasShown);
        else if (!tooFewToJudge<Mode>(particleCount))
            deviationCaption.setString(fromUtf8(nothingPassedText(counting.language)));
    }
    if (isPlotBindingFrame(frame))
        window.bindPlot(run);
    stepGas(particles, vessel);
}

template <class Mode>
bool GasAnimation<Mode>::judged() const
{
    return !tooFewToJudge<Mode>(particleCount) &&
           !nothingPassedBeforeTheFit(counting.fittedCoefficient);
}

template <class Mode>
void GasAnimation<Mode>::showResults(bool deviationWasShown)
{
    if (counting.deviationShown && !deviationWasShown)
        deviationTime.setString(fromUtf8(counting.deviationTime));
    if (fittedConstant.getString().isEmpty() && counting.fittedCoefficient != notFitted)
        wrapLeftOf(fittedConstant, window.panelRight(),
                   constantText(counting.fittedCoefficient, counting.fittedError),
                   constantText(Mode::widestConstant, Mode::widestError));
}

template <class Mode>
void GasAnimation<Mode>::drawFrame(sf::RenderWindow& target)
{
    drawVesselFrame(target, window, overlays, vessel, particles, run,
                    {&deviationCaption, &deviationTime, &fittedConstant});
}

template <class Mode>
std::string GasAnimation<Mode>::constantText(float value, float error) const
{
    return fittedConstantText(value, error, Mode::constantSymbol, Mode::constantUnit,
                              counting.language);
}

template <class Mode>
void GasAnimation<Mode>::refreshPlot()
{
    window.refreshPlot(
        run,
        [this](const PlotPicture& picture) {
            // No curve where the window shows no constant.
            const float curve = judged() ? counting.fittedCoefficient.load() : notFitted;
            return Mode::script(picture, statisticsPath, particleCount, counting.lastCount,
                                run.frameCounter, run.frameRate, curve);
        },
        gasRefreshPeriod);
}
