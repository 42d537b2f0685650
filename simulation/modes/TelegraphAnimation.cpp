#include "TelegraphAnimation.h"

#include "FullScreenWindow.h"
#include "PlotImage.h"
#include "TelegraphSide.h"
#include "TelegraphStep.h"
#include "WindowText.h"

namespace {

const std::chrono::milliseconds refreshPeriod{100};
const std::uint64_t bindingPhase = 5;    // frames after a tick at which the plot is bound

// Each half is an opaque pastel: its tint is laid over white.
void drawTintedHalf(sf::RenderWindow& window, sf::RectangleShape& half, sf::Color tint)
{
    half.setFillColor(sf::Color::White);
    window.draw(half);
    half.setFillColor(tint);
    window.draw(half);
}

}  // namespace

sf::Vector2f telegraphPlotAreaPosition(const TelegraphBox& box, float screenHeight)
{
    const float rightWallX = box.walls[TelegraphBox::rightWall].shape.getPosition().x;
    return plotAreaBesideWall(rightWallX, box.wallThickness, screenHeight);
}

TelegraphAnimation::TelegraphAnimation(std::size_t frameRate, float particleRadius_, float speed_,
                                       float holeFraction, Language language)
    : TelegraphAnimation(frameRate, particleRadius_, speed_, holeFraction, language,
                         std::mt19937(std::random_device()()))
{
}

TelegraphAnimation::TelegraphAnimation(std::size_t frameRate, float particleRadius_, float speed_,
                                       float holeFraction, Language language,
                                       std::mt19937&& engine)
    : monitor(primaryMonitor()),
      screenWidth(monitor.width),
      screenHeight(monitor.height),
      particleRadius(particleRadius_),
      speed(speed_),
      texts(modeTexts(demonstrationNumber, language)),
      run(frameRate),
      box(static_cast<unsigned>(screenWidth), static_cast<unsigned>(screenHeight), holeFraction,
          engine),
      trackedParticle(trackedStart(box, particleRadius, speed, particleColor, engine)),
      particles(otherStart(box, particleRadius, speed, otherParticleColor, engine)),
      layout(computeLayout(static_cast<float>(screenWidth), static_cast<float>(screenHeight),
                           telegraphPlotAreaPosition(box, static_cast<float>(screenHeight)),
                           telegraphLabelOffsets)),
      plot(layout, texts.plot, font),
      controls(layout, demonstrationTexts(language).buttons, font)
{
    font.loadFromFile(fontPath);
    resetPlotImage();
    // Emptied before the refresher's first pass, so that no plot of this run
    // shows the signal of the one before.
    StatisticsFile(signalStatisticsPath).empty();
}

void TelegraphAnimation::runWindow()
{
    sf::RenderWindow window;
    openFullScreenWindow(window, monitor, fromUtf8(texts.windowTitle));
    StatisticsFile signal(signalStatisticsPath);
    int lastSide = startSide(trackedParticle.centre().x, box.centreLine);

    run.animate(
        window, [&] { handleEvents(window, controls, run.paused, run.windowClosing); },
        [&] {
            frameWork(signal, lastSide);
            drawFrame(window);
        });
}

void TelegraphAnimation::frameWork(StatisticsFile& signal, int& lastSide)
{
    const std::uint64_t frame = run.frameCounter;
    if (frame % signalPeriod == 0) {
        std::lock_guard<std::mutex> lock(run.plotMutex);
        lastSide = signal.appendSignal(run.time(), trackedParticle.centre().x, box.centreLine,
                                       lastSide);
    }
    if (frame % signalPeriod == bindingPhase) {
        std::lock_guard<std::mutex> lock(run.plotMutex);
        plot.bind(run.plotTexture);
    }
    stepTelegraph(trackedParticle, particles, box);
}

void TelegraphAnimation::drawFrame(sf::RenderWindow& window)
{
    window.clear(backgroundColor);
    drawTintedHalf(window, box.leftHalfShape, box.leftHalfTint);
    drawTintedHalf(window, box.rightHalfShape, box.rightHalfTint);
    window.draw(plot.plotPanel);
    window.draw(trackedParticle.shape);
    discs.clear();
    for (const Particle& p : particles)
        discs.add(p.shape);
    discs.draw(window);
    for (const Wall& w : box.walls)
        window.draw(w.shape);
    {
        std::lock_guard<std::mutex> lock(run.plotMutex);
        window.draw(plot.plotArea);
    }
    plot.drawLabels(window);
    controls.draw(window);
    window.display();
}

void TelegraphAnimation::refreshPlot()
{
    run.refreshPlot(
        [this] {
            writeScript(telegraphScriptPath, telegraphScript(run.frameCounter, run.frameRate));
        },
        gnuplot, refreshPeriod);
}
