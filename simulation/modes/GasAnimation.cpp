#include "GasAnimation.h"

#include "ArrivalMode.h"
#include "DecayMode.h"
#include "FrameStep.h"
#include "FullScreenWindow.h"
#include "PlotImage.h"
#include "RandomStart.h"
#include "StatisticsFile.h"
#include "WindowText.h"

#include <iostream>
#include <random>

namespace {

const std::chrono::milliseconds refreshPeriod{500};

// The frames between counting ticks at which the plot texture is bound.
bool isBindingFrame(std::uint64_t frame)
{
    const std::uint64_t phase = frame % countingPeriod;
    return phase == 5 || phase == 15;
}

sf::RectangleShape whiteCopy(const sf::RectangleShape& shape)
{
    sf::RectangleShape copy = shape;
    copy.setFillColor(sf::Color::White);
    return copy;
}

}  // namespace

sf::Vector2f gasPlotAreaPosition(const Vessel& vessel, float screenHeight)
{
    const float rightWallX = vessel.walls[Vessel::largeRightWall].shape.getPosition().x;
    return plotAreaBesideWall(rightWallX, vessel.wallThickness, screenHeight);
}

template <class Mode>
GasAnimation<Mode>::GasAnimation(std::size_t frameRate, std::size_t particleCount_,
                                 float particleRadius_, float maxInitialSpeed_,
                                 float smallVolumeFraction, float holeFraction,
                                 Language language)
    : run(frameRate),
      monitor(primaryMonitor()),
      screenWidth(monitor.width),
      screenHeight(monitor.height),
      particleCount(particleCount_),
      particleRadius(particleRadius_),
      maxInitialSpeed(maxInitialSpeed_),
      texts(modeTexts(Mode::number, language)),
      vessel(static_cast<unsigned>(screenWidth), static_cast<unsigned>(screenHeight),
             smallVolumeFraction, holeFraction),
      layout(computeLayout(static_cast<float>(screenWidth), static_cast<float>(screenHeight),
                           gasPlotAreaPosition(vessel, static_cast<float>(screenHeight)),
                           gasLabelOffsets)),
      plot(layout, texts.plot, font),
      controls(layout, demonstrationTexts(language).buttons, font),
      largeVolumeUnderlay(whiteCopy(vessel.largeVolumeShape)),
      smallVolumeUnderlay(whiteCopy(vessel.smallVolumeShape))
{
    // The program's promised first line on standard output: the desktop
    // height, a blank and the width. Keep it as it is.
    std::cout << screenHeight << ' ' << screenWidth << std::endl;
    counting.lastCount = Mode::initialLastCount(particleCount);
    counting.language = language;

    std::random_device seed;
    std::mt19937 engine(seed());
    particles = randomStart(vessel, particleCount, particleRadius, maxInitialSpeed, particleColor,
                            engine);

    font.loadFromFile(fontPath);
    setUpText(deviationCaption, texts.deviationCaption, layout.deviationCaption,
              layout.deviationCaptionCharacterSize, font);
    setUpText(deviationTime, "", layout.deviationTime, layout.deviationTimeCharacterSize, font);

    resetPlotImage();
    StatisticsFile(statisticsPath).empty();
}

template <class Mode>
void GasAnimation<Mode>::runWindow()
{
    sf::RenderWindow window;
    openFullScreenWindow(window, monitor, fromUtf8(texts.windowTitle));
    StatisticsFile statistics(statisticsPath);

    run.animate(
        window, [&] { handleEvents(window, controls, run.paused, run.windowClosing); },
        [&] {
            frameWork(statistics);
            drawFrame(window);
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
        if (counting.deviationShown && !wasShown)
            deviationTime.setString(fromUtf8(counting.deviationTime));
    }
    if (isBindingFrame(frame)) {
        std::lock_guard<std::mutex> lock(run.plotMutex);
        plot.bind(run.plotTexture);
    }
    stepGas(particles, vessel);
}

template <class Mode>
void GasAnimation<Mode>::drawFrame(sf::RenderWindow& window)
{
    window.clear(backgroundColor);
    window.draw(largeVolumeUnderlay);
    window.draw(vessel.largeVolumeShape);
    window.draw(smallVolumeUnderlay);
    window.draw(vessel.smallVolumeShape);
    window.draw(plot.plotPanel);
    discs.clear();
    for (const Particle& p : particles)
        discs.add(p.shape);
    discs.draw(window);
    for (const Wall& w : vessel.walls)
        window.draw(w.shape);
    {
        std::lock_guard<std::mutex> lock(run.plotMutex);
        window.draw(plot.plotArea);
    }
    plot.drawLabels(window);
    window.draw(deviationCaption);
    window.draw(deviationTime);
    controls.draw(window);
    window.display();
}

template <class Mode>
void GasAnimation<Mode>::refreshPlot()
{
    run.refreshPlot(
        [this] {
            writeScript(scriptPath,
                        Mode::script(particleCount, counting.lastCount, run.frameCounter,
                                     run.frameRate, counting.fittedCoefficient));
        },
        gnuplot, refreshPeriod);
}

template class GasAnimation<DecayMode>;
template class GasAnimation<ArrivalMode>;
