/*
 * Animates the tracked particle among the others and records which half it is in. On the window
 * thread, frameWork appends the side to the signal file every signalPeriod frames, updates the
 * mean stay and then moves the particles, after which drawFrame shows them. On the main thread,
 * refreshPlot writes the script that draws the signal file; run.plotMutex keeps the two threads
 * apart at that file. The random engine is needed only while the constructor builds the start.
 */
#include "TelegraphAnimation.h"

#include "MeasuredValue.h"
#include "PlotImage.h"
#include "PlotScript.h"
#include "TelegraphNotes.h"
#include "TelegraphSide.h"
#include "TelegraphStep.h"
#include "TelegraphTheory.h"
#include "WindowText.h"

#include <cmath>
#include <string>

namespace {

const std::chrono::milliseconds refreshPeriod{100};
const std::uint64_t bindingPhase = 5;    // frames after a tick at which the plot is bound
const sf::Color otherParticleColor{0, 0, 255, 50};  // translucent beside the tracked one

// Each half is an opaque pastel: its tint is laid over white.
void drawTintedHalf(sf::RenderWindow& window, sf::RectangleShape& half, sf::Color tint)
{
    half.setFillColor(sf::Color::White);
    window.draw(half);
    half.setFillColor(tint);
    window.draw(half);
}

// The widest mean stay, error and theory the window makes room for.
constexpr double widestStay = 999.99;
constexpr double widestStayError = 0.19;
constexpr double widestTheoryStay = 999.0;
// In place of the mean stay before the first change of side.
constexpr const char* notYetMeasured = "—";

}  // namespace

// A mean stay that is not finite is shown as a dash, and its error is then ignored. A theory that
// is not finite drops its whole part: a switching rate of 0 makes the theoretical stay infinite,
// and the line ends after the measured value.
std::string meanStayText(double seconds, double error, double theory, Language language)
{
    const DemonstrationTexts& texts = demonstrationTexts(language);
    std::string text = texts.meanStay + (std::isfinite(seconds)
                                             ? measuredValueText(seconds, error) + texts.shortSeconds
                                             : std::string(notYetMeasured));
    if (std::isfinite(theory))
        text += texts.stayByTheory + measuredValueText(theory, 0) + texts.shortSeconds;
    return text;
}

std::string widestMeanStayText(Language language)
{
    return meanStayText(widestStay, widestStayError, widestTheoryStay, language);
}

sf::Vector2f telegraphPlotAreaPosition(const TelegraphBox& box, float screenHeight)
{
    const float rightWallX = box.walls[TelegraphBox::rightWall].shape.getPosition().x;
    return plotAreaBesideWall(rightWallX, box.wallThickness, screenHeight);
}

TelegraphAnimation::TelegraphAnimation(const MonitorArea& monitor, std::size_t frameRate,
                                       float particleRadius, float speed, float holeFraction,
                                       Language language)
    : TelegraphAnimation(monitor, frameRate, particleRadius, speed, holeFraction, language,
                         std::mt19937(std::random_device()()))
{
}

// Box, tracked particle and other particles draw from the same engine in the order of their
// declaration, so reordering these members changes the start that a given seed produces. The
// switching rate is per frame, and multiplying by the frame rate makes it per second: 0.003 per
// frame at 60 frames per second is 0.18 per second, a stay of about 5.6 seconds.
TelegraphAnimation::TelegraphAnimation(const MonitorArea& monitor, std::size_t frameRate,
                                       float particleRadius, float speed, float holeFraction,
                                       Language language, std::mt19937&& engine)
    : run(frameRate),
      box(monitor.width, monitor.height, holeFraction, engine),
      trackedParticle(trackedStart(box, particleRadius, speed, particleColor, engine)),
      particles(otherStart(box, particleRadius, speed, otherParticleColor, engine)),
      window(monitor, demonstrationNumber, language,
             telegraphPlotAreaPosition(box, static_cast<float>(monitor.height)),
             telegraphLabelOffsets),
      language(language),
      theoryStay(1.0 / (telegraphSwitchingRate(box, particleRadius, speed) *
                        static_cast<double>(frameRate)))
{
    const WindowLayout& layout = window.layout;
    const std::string sides = telegraphSidesNote(language);
    setUpText(sidesNote, "", layout.deviationCaption, layout.deviationCaptionCharacterSize,
              window.font);
    wrapLeftOf(sidesNote, window.panelRight(), sides, sides);
    // Empty when the disc fits through the hole; the note then shows nothing.
    const std::string passage =
        telegraphPassageNote(telegraphPassage(box, particleRadius), language);
    setUpText(passageNote, "", {layout.deviationCaption.x, lineBelow(sidesNote)},
              layout.deviationCaptionCharacterSize, window.font);
    wrapLeftOf(passageNote, window.panelRight(), passage, passage);
    // Without a passage note the line moves up to stand directly under the sides, leaving no gap.
    setUpText(stayLine, "",
              {layout.deviationCaption.x, lineBelow(passage.empty() ? sidesNote : passageNote)},
              layout.deviationCaptionCharacterSize, window.font);
    const std::string widest = widestMeanStayText(language);
    // The widest text is put in first so that the buttons are placed below the most room the line
    // may take. showStay then replaces it with the real text, and so has to come after
    // keepButtonsBelow.
    wrapLeftOf(stayLine, window.panelRight(), widest, widest);
    window.keepButtonsBelow(lineBelow(stayLine));
    showStay();

    window.resetPlotPicture();
    // Emptied before the refresher's first pass, so that no plot of this run
    // shows the signal of the one before.
    StatisticsFile(row.statisticsPath).empty();
}

void TelegraphAnimation::runWindow()
{
    StatisticsFile signal(row.statisticsPath);
    // The side before the first record follows from the starting position. It lives here, outside
    // the frame function, because each record needs the side of the one before; the window thread
    // alone uses it.
    int lastSide = startSide(trackedParticle.centre().x, box.centreLine);
    window.animate(run, [&](sf::RenderWindow& target) {
        frameWork(signal, lastSide);
        drawFrame(target);
    });
}

void TelegraphAnimation::frameWork(StatisticsFile& signal, int& lastSide)
{
    const std::uint64_t frame = run.frameCounter;
    if (frame % signalPeriod == 0) {
        // Keeps the refresher from reading the signal file while a record is being appended. The
        // lock ends with this block, so the particles are moved without it.
        std::lock_guard<std::mutex> lock(run.plotMutex);
        // The side returned is handed back in at the next record as the previous one, and the mean
        // stay is fed the same side, so the plot and the line below it rest on the same signal.
        lastSide = signal.appendSignal(run.time(), trackedParticle.centre().x, box.centreLine,
                                       lastSide);
        stay.record(run.time(), lastSide);
        showStay();
    }
    // Falls between two records: with a period of 10 the signal is written at frames 0, 10, 20 and
    // the plot bound at 5, 15, 25, so no frame does both.
    if (frame % signalPeriod == bindingPhase)
        window.bindPlot(run);
    // Moving comes last, so the record at frame 0 holds the starting position.
    stepTelegraph(trackedParticle, particles, box);
}

// Asks for the mean and its error only once there is a measurement; until then NAN makes
// meanStayText write the dash.
void TelegraphAnimation::showStay()
{
    const double seconds = stay.measured() ? stay.seconds() : NAN;
    const double error = stay.measured() ? stay.standardError() : NAN;
    wrapLeftOf(stayLine, window.panelRight(), meanStayText(seconds, error, theoryStay, language),
               widestMeanStayText(language));
}

// Later drawings cover earlier ones: the halves go down first, and the translucent discs come
// after the tracked one, tinting it where they overlap without hiding it. The last call shows the
// finished frame, so anything new has to be drawn before it.
void TelegraphAnimation::drawFrame(sf::RenderWindow& target)
{
    window.clear(target);
    drawTintedHalf(target, box.leftHalfShape, box.leftHalfTint);
    drawTintedHalf(target, box.rightHalfShape, box.rightHalfTint);
    window.drawPanel(target);
    target.draw(trackedParticle.shape);
    window.drawDiscsAndWalls(target, particles, box.walls);
    window.drawPlot(target, run);
    target.draw(sidesNote);
    target.draw(passageNote);
    target.draw(stayLine);
    window.drawControlsAndShow(target);
}

void TelegraphAnimation::refreshPlot()
{
    window.refreshPlot(
        run,
        [this](const PlotPicture& picture) {
            // The frame counter is read afresh for each script, so the plot moves on with the run;
            // it is atomic because the window thread raises it meanwhile.
            return telegraphScript(picture, row.statisticsPath, run.frameCounter, run.frameRate);
        },
        refreshPeriod);
}
