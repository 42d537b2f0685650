/*
 * Runs the installed simulation program on the virtual display in its two gas modes and judges it
 * from outside, by screenshots, the files it writes, its output and its exit status. The fixture
 * supplies the run's folder and the geometry expected on screen, which tell the tests where to
 * look and click. The tests that open a window first wait for it, then poll the screen or the
 * files until the run has got far enough, and end it with Back or Escape. The last test gives
 * command lines that must end without a window.
 */
#include "DemonstrationLayout.h"
#include "E2eSupport.h"

#include "GasAnimation.h"
#include "Vessel.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace e2e;

const std::string& program = simulationProgram;
const std::vector<std::string> decayDefaults = {"1", "1000", "3", "5", "0.233333", "0.04998"};
// The first argument selects the mode, which shows in the window title and in the script's file
// name. A decay run's records start at 1000 particles, its second argument, while this run's start
// at 0.
const std::vector<std::string> arrivalDefaults = {"3", "1000", "6", "5", "0.5", "0.04998"};

constexpr unsigned W = 1920, H = 1080;

// Every line "time value"; every tick after the first writes two lines with
// the same time, on the 2/3 s grid.
void expectCountRecords(const std::vector<std::string>& lines, const std::string& firstLine)
{
    // An ASSERT here leaves only this helper, not the test that called it; it keeps lines[0] from
    // being read in an empty list.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], firstLine);
    EXPECT_EQ(lines.size() % 2, 1u) << "one line, then pairs";
    // The bound i + 1 keeps the second line of a pair in range even when the odd-count check above
    // has failed, since EXPECT lets the loop run on.
    for (std::size_t i = 1; i + 1 < lines.size(); i += 2) {
        const std::string time = lines[i].substr(0, lines[i].find(' '));
        EXPECT_EQ(lines[i + 1].substr(0, lines[i + 1].find(' ')), time) << "line " << i + 2;
        // A tick is 20 frames at 30 frames per second, so time * 30 / 20 gives its number. The
        // pair at i = 3 must be tick (3 + 1) / 2 = 2: a time of 1.33333 gives 2.0. A skipped or
        // repeated tick shifts every later pair off its number.
        const double tick = std::stod(time) * 30.0 / 20.0;
        EXPECT_NEAR(tick, static_cast<double>((i + 1) / 2), 1e-3) << "tick " << (i + 1) / 2;
    }
}

class GasEndToEnd : public testing::Test {
protected:
    RuntimeCopy runtime;
    // The last two numbers repeat those of decayDefaults, so the expected walls fit the decay run
    // only; the arrival test, run with 0.5, uses neither vessel nor layout. The vessel must stay
    // declared before layout, which is computed from it.
    const Vessel vessel{W, H, 0.233333f, 0.04998f};
    const WindowLayout layout =
        computeLayout(W, H, gasPlotAreaPosition(vessel, H), gasLabelOffsets);

    fs::path statistics() const { return runtime / "src/animation_part/statistics.dat"; }
    fs::path plotImage() const { return runtime / "src/animation_part/plots/gnuplot.png"; }

    fs::path script(int mode) const
    {
        return runtime / ("src/animation_part/gnuscript_mode" + std::to_string(mode) + ".txt");
    }

    // Waits until the window shows a plot of the run: gnuplot's data line
    // in the plot area. Gives that screenshot.
    sf::Image waitForPlotShown(const std::string& name)
    {
        const std::optional<sf::Image> shot = waitForScreen(
            runtime / name, [&](const sf::Image& s) { return plotLineShare(s, layout) > 0.001; },
            generousDeadline);
        EXPECT_TRUE(shot) << "the window shows the plot with its line";
        // After a timeout the test has already failed; a fresh screenshot still gives the caller
        // an image to go on with.
        return shot ? *shot : screenshot(runtime / name);
    }
};

TEST_F(GasEndToEnd, DecayShowsTheVesselThePlotAndTheButtonsThenBackEndsIt)
{
    Process sim(runtime.dir(), program, decayDefaults);
    const auto window = waitForWindow("Molsim_project", generousDeadline);
    ASSERT_TRUE(window) << sim.standardError();
    expectFullScreenWindow(*window, "Режим 1");

    const sf::Image shot = waitForPlotShown("decay.png");
    // Fatal, because the pixels sampled below reach up to W - 5, H - 5 and are placed for exactly
    // this size.
    ASSERT_EQ(shot.getSize(), sf::Vector2u(W, H));

    // The large volume's bottom wall and the small volume's upper-left side.
    expectVesselWalls(shot, vessel);
    // The large volume's tint over white fills most of it.
    const sf::FloatRect large = vessel.largeVolumeShape.getGlobalBounds();
    EXPECT_GT(shareOfColour(shot, static_cast<int>(large.left + large.width / 2),
                            static_cast<int>(large.top + large.height / 2), 100, 100,
                            overWhite(vessel.largeVolumeTint)),
              0.7);

    // The panel's outline, the buttons and the background.
    EXPECT_TRUE(near(pixel(shot, layout.plotPanelPosition.x - 7, layout.plotPanelPosition.y + 100),
                     panelOutline));
    // Each button is sampled 6 pixels inside its lower right corner for the fill and 4 pixels left
    // of its edge for the outline, which lies outside the button's own rectangle.
    for (sf::Vector2f button : {layout.backButton, layout.pauseButton}) {
        EXPECT_TRUE(near(pixel(shot, button.x + layout.buttonSize.x - 6,
                               button.y + layout.buttonSize.y - 6),
                         buttonFill));
        EXPECT_TRUE(near(pixel(shot, button.x - 4, button.y + layout.buttonSize.y / 2),
                         buttonOutline));
    }
    EXPECT_TRUE(near(pixel(shot, W - 5, H - 5), background));

    // The plot area shows gnuplot's picture: mostly white, with the navy data line.
    const auto area = [&](sf::Color c) {
        return shareOfColour(shot, layout.plotAreaPosition, layout.plotAreaSize, c, 40);
    };
    EXPECT_GT(area(sf::Color::White), 0.6);
    EXPECT_GT(plotLineShare(shot, layout), 0.001);

    clickButton(layout.backButton, layout.buttonSize);
    EXPECT_EQ(sim.waitForExit(30s), 0);
    EXPECT_FALSE(windowExists("Molsim_project"));
    // Height comes before width, and the expected text with its line break is exactly 10
    // characters; later output is not checked.
    EXPECT_EQ(sim.standardOutput().substr(0, 10), "1080 1920\n");

    expectCountRecords(readLines(statistics()), "0 1000");
    const std::vector<std::string> script =
        readLines(runtime / "src/animation_part/gnuscript_mode1.txt");
    // Fatal, since the lines up to index 15 are read next. Where the numbers depend on the run,
    // only the start of the line is compared: rfind with position 0 matches nowhere else.
    ASSERT_EQ(script.size(), 16u);
    EXPECT_EQ(script[0], "set style line 1 \\");
    EXPECT_EQ(script[11].rfind("set yrange[", 0), 0u);
    EXPECT_EQ(script[12].rfind("set xrange[0:", 0), 0u);
    EXPECT_EQ(script[13].rfind("plot ", 0), 0u);
    EXPECT_EQ(script[15], "exit gnuplot");
}

TEST_F(GasEndToEnd, ArrivalFitsItsLineAndEscapeEndsIt)
{
    Process sim(runtime.dir(), program, arrivalDefaults);
    const auto window = waitForWindow("Molsim_project", generousDeadline);
    ASSERT_TRUE(window) << sim.standardError();
    EXPECT_EQ(window->title, "Режим 3");

    EXPECT_TRUE(waitUntil(
        [&] {
            return readFile(script(3)).find(" * x with linespoints linestyle 2") !=
                   std::string::npos;
        },
        generousDeadline))
        << "the line k * x is plotted once fitted";

    pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(30s), 0);
    expectCountRecords(readLines(statistics()), "0 0");
    EXPECT_EQ(readLines(script(3))[11].rfind("set yrange[0:", 0), 0u);
}

TEST_F(GasEndToEnd, PauseStopsTheRecordsAndClosingWhilePausedEndsTheRun)
{
    Process sim(runtime.dir(), program, decayDefaults);
    ASSERT_TRUE(waitForWindow("Molsim_project", generousDeadline)) << sim.standardError();
    // Five lines are the first record and two whole ticks.
    ASSERT_TRUE(
        waitUntil([&] { return readLines(statistics()).size() >= 5; }, generousDeadline));

    ASSERT_TRUE(pauseAndWaitUntilShown(runtime / "paused.png", layout));
    // Counted only once the pause shows on screen, so that a tick recorded between the click and
    // the pause is not taken for one made while paused.
    const std::size_t linesWhenPaused = readLines(statistics()).size();
    // Four plot refreshes, two seconds of the program's own time, while paused.
    ASSERT_TRUE(waitForRewrites(script(1), 4, generousDeadline));
    EXPECT_EQ(readLines(statistics()).size(), linesWhenPaused) << "nothing is recorded while paused";

    clickButton(layout.pauseButton, layout.buttonSize);  // resume
    // More than one tick's pair must be added: from 5 lines, the wait ends at 8 or more.
    ASSERT_TRUE(waitUntil([&] { return readLines(statistics()).size() > linesWhenPaused + 2; },
                          generousDeadline));
    // Each pair's expected tick follows from its place in the file, so time that ran on during the
    // pause would show as a mismatch here.
    expectCountRecords(readLines(statistics()), "0 1000");  // no gap in the times

    ASSERT_TRUE(pauseAndWaitUntilShown(runtime / "paused-again.png", layout));
    pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(30s), 0);
    EXPECT_FALSE(windowExists("Molsim_project"));
}

TEST_F(GasEndToEnd, AWrongCommandLineOpensNoWindow)
{
    // Too few arguments end the program silently with status 0, whereas a full set with an
    // unreadable value, below, gives status 2 and a message naming the argument's position.
    Process quiet(runtime.dir(), program, {"1", "1000", "3"});
    EXPECT_EQ(quiet.waitForExit(30s), 0);
    EXPECT_EQ(quiet.standardOutput(), "");

    Process unusable(runtime.dir(), program, {"1", "lots", "3", "5", "0.2", "0.05"});
    EXPECT_EQ(unusable.waitForExit(30s), 2);
    EXPECT_NE(unusable.standardError().find("argument 2"), std::string::npos);
    EXPECT_FALSE(windowExists("Molsim_project"));
}

}  // namespace
