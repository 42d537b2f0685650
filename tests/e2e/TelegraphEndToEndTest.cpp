#include "DemonstrationLayout.h"
#include "E2eSupport.h"

#include "TelegraphAnimation.h"
#include "TelegraphBox.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace {

using namespace e2e;

const std::string& program = simulationProgram;
// The launcher's defaults for the telegraph demonstration.
const std::vector<std::string> telegraphDefaults = {"2", "25", "20", "0.4"};

constexpr unsigned W = 1920, H = 1080;


void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

sf::Color middleOf(const sf::Image& image, const sf::RectangleShape& shape)
{
    const sf::FloatRect r = shape.getGlobalBounds();
    return pixel(image, r.left + r.width / 2, r.top + r.height / 2);
}

struct SignalLine {
    int tick;  // the time in thirds of a second
    int value;
};

// Every line is "time value": the time a whole number of signal ticks of
// 1/3 s, the value +1 or -1.
std::vector<SignalLine> parseSignal(const std::vector<std::string>& lines)
{
    std::vector<SignalLine> signal;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        double time = 0;
        int value = 0;
        std::string rest;
        EXPECT_TRUE(in >> time >> value) << line;
        EXPECT_FALSE(in >> rest) << line;
        const double ticks = time * 3.0;
        EXPECT_NEAR(ticks, std::round(ticks), 1e-3) << line;
        EXPECT_TRUE(value == 1 || value == -1) << line;
        signal.push_back({static_cast<int>(std::lround(ticks)), value});
    }
    return signal;
}

// One line per tick while the side holds; two lines with the same time at a
// change, the old side first. The ticks follow each other without a gap.
void expectTelegraphRecords(const std::vector<SignalLine>& signal)
{
    ASSERT_FALSE(signal.empty());
    EXPECT_EQ(signal[0].tick, 0);
    for (std::size_t i = 1; i < signal.size(); ++i) {
        const SignalLine& previous = signal[i - 1];
        const SignalLine& line = signal[i];
        if (line.tick == previous.tick) {
            EXPECT_NE(line.value, previous.value) << "line " << i + 1 << ": a change";
            if (i >= 2) {
                EXPECT_NE(signal[i - 2].tick, line.tick) << "line " << i + 1 << ": at most two";
            }
        } else {
            EXPECT_EQ(line.tick, previous.tick + 1) << "line " << i + 1;
            EXPECT_EQ(line.value, previous.value) << "line " << i + 1 << ": the side holds";
        }
    }
}

std::set<int> valuesOf(const std::vector<SignalLine>& signal)
{
    std::set<int> values;
    for (const SignalLine& line : signal)
        values.insert(line.value);
    return values;
}

TelegraphBox someBox()
{
    std::mt19937 engine(1);
    return TelegraphBox(W, H, 0.4f, engine);
}

class TelegraphEndToEnd : public testing::Test {
protected:
    RuntimeCopy runtime;
    // The hole's height is drawn at random: the test looks at it only
    // through the screenshot.
    const TelegraphBox box = someBox();
    const WindowLayout layout =
        computeLayout(W, H, telegraphPlotAreaPosition(box, H), telegraphLabelOffsets);

    fs::path signalFile() const { return runtime / "src/animation_part/statistics_mode2.dat"; }
    fs::path countFile() const { return runtime / "src/animation_part/statistics.dat"; }
    fs::path plotImage() const { return runtime / "src/animation_part/plots/gnuplot.png"; }

    fs::path script() const { return runtime / "src/animation_part/gnuscript_mode2.txt"; }

    // Waits until the tracked particle has been on both sides and the window
    // shows a plot of the run: gnuplot's data line in the plot area. Gives
    // that screenshot.
    sf::Image waitForBothSidesPlotted(const std::string& name)
    {
        EXPECT_TRUE(waitUntil(
            [&] { return valuesOf(parseSignal(readLines(signalFile()))).size() == 2; },
            generousDeadline))
            << "the tracked particle passes the hole";
        const std::optional<sf::Image> shot = waitForScreen(
            runtime / name, [&](const sf::Image& s) { return plotLineShare(s, layout) > 0.002; },
            generousDeadline);
        EXPECT_TRUE(shot) << "the window shows the plot with its line";
        return shot ? *shot : screenshot(runtime / name);
    }
};

// The partition's middle column inside the box: wall colour everywhere but
// in one opening as high as the hole.
void expectOneHole(const sf::Image& shot, const TelegraphBox& box)
{
    const unsigned x = static_cast<unsigned>(box.centreLine);
    const unsigned top = static_cast<unsigned>(box.marginY + box.wallThickness) + 1;
    const unsigned bottom = static_cast<unsigned>(box.marginY + box.boxSide - box.wallThickness);
    unsigned openings = 0, open = 0;
    bool wasWall = true;
    for (unsigned y = top; y < bottom; ++y) {
        const bool isWall = near(shot.getPixel(x, y), wallColour);
        if (!isWall) {
            ++open;
            if (wasWall)
                ++openings;
        }
        wasWall = isWall;
    }
    EXPECT_EQ(openings, 1u);
    EXPECT_NEAR(open, box.holeWidth, 2.0);
}

TEST_F(TelegraphEndToEnd, ShowsTheBoxAndTheSignalThenBackEndsIt)
{
    const std::string counts = "0 1000\n0.666667 990\n";
    writeText(countFile(), counts);
    Process sim(runtime.dir(), program, telegraphDefaults);
    const auto window = waitForWindow("Molsim_project", generousDeadline);
    ASSERT_TRUE(window) << sim.standardError();
    expectFullScreenWindow(*window, "Режим 2");

    const sf::Image shot = waitForBothSidesPlotted("telegraph.png");
    ASSERT_EQ(shot.getSize(), sf::Vector2u(W, H));

    // The four outer walls, and the partition with its one hole.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(near(middleOf(shot, box.walls[i].shape), wallColour)) << "wall " << i + 1;
    expectOneHole(shot, box);

    // Each half is its tint over white, under a few translucent particles.
    const auto halfShare = [&](const sf::RectangleShape& half, sf::Color tint) {
        const sf::FloatRect r = half.getGlobalBounds();
        return shareOfColour(shot, static_cast<int>(r.left + 20), static_cast<int>(r.top + 20),
                             static_cast<int>(r.width - 40), static_cast<int>(r.height - 40),
                             overWhite(tint));
    };
    EXPECT_GT(halfShare(box.leftHalfShape, box.leftHalfTint), 0.6);
    EXPECT_GT(halfShare(box.rightHalfShape, box.rightHalfTint), 0.6);

    // The panel's outline, the buttons and the background.
    EXPECT_TRUE(near(pixel(shot, layout.plotPanelPosition.x - 7, layout.plotPanelPosition.y + 100),
                     panelOutline));
    EXPECT_TRUE(near(pixel(shot, layout.plotPanelPosition.x + layout.plotPanelSize.x + 7,
                           layout.plotPanelPosition.y + 100),
                     panelOutline));
    for (sf::Vector2f button : {layout.backButton, layout.pauseButton})
        EXPECT_TRUE(near(pixel(shot, button.x + layout.buttonSize.x - 6,
                               button.y + layout.buttonSize.y - 6),
                         buttonFill));
    EXPECT_TRUE(near(pixel(shot, W - 5, H - 5), background));

    // The plot area shows gnuplot's picture of the signal: mostly white, with
    // the navy line.
    const auto area = [&](sf::Color c) {
        return shareOfColour(shot, layout.plotAreaPosition, layout.plotAreaSize, c, 40);
    };
    EXPECT_GT(area(sf::Color::White), 0.6);
    EXPECT_GT(plotLineShare(shot, layout), 0.002);

    clickButton(layout.backButton, layout.buttonSize);
    const auto clicked = std::chrono::steady_clock::now();
    EXPECT_EQ(sim.waitForExit(30s), 0);
    // A frame to see the click and a refresh period of 100 ms to notice the
    // closed window, with room for a busy machine: far less than the run's
    // 30 s of exit allowance, which a refresher that missed the close would use.
    EXPECT_LT(std::chrono::steady_clock::now() - clicked, 10s);
    EXPECT_FALSE(windowExists("Molsim_project"));
    EXPECT_EQ(sim.standardOutput(), "");

    const std::vector<SignalLine> signal = parseSignal(readLines(signalFile()));
    expectTelegraphRecords(signal);
    EXPECT_EQ(valuesOf(signal), (std::set<int>{1, -1}));
    EXPECT_EQ(readFile(countFile()), counts) << "the count file is not the telegraph's";

    const std::vector<std::string> lines = readLines(script());
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[8].rfind("set xrange [", 0), 0u);
    EXPECT_EQ(lines[9],
              "plot \"./src/animation_part/statistics_mode2.dat\" with linespoints linestyle 1 "
              "notitle");
}

TEST_F(TelegraphEndToEnd, NoPlotShowsTheLastRunsSignalAndStandardErrorStaysEmpty)
{
    // The signal an earlier run left, at a time this run does not reach.
    const std::string leftOver = "12345 1\n12345 -1\n";
    writeText(signalFile(), leftOver);
    // Each gnuplot notes the signal it is about to read.
    runtime.wrapPlottingProgram(
        "cat ./src/animation_part/statistics_mode2.dat >> read-by-gnuplot.txt\n"
        "echo gnuplot >> read-by-gnuplot.txt");
    const auto gnuplotRuns = [&] {
        const std::vector<std::string> lines = readLines(runtime / "read-by-gnuplot.txt");
        return std::count(lines.begin(), lines.end(), "gnuplot");
    };

    Process sim(runtime.dir(), program, telegraphDefaults);
    ASSERT_TRUE(waitForWindow("Molsim_project", generousDeadline)) << sim.standardError();
    // Three seconds of refreshes at least, into plots drawn from the run's signal.
    ASSERT_TRUE(waitUntil([&] { return gnuplotRuns() >= 30; }, generousDeadline));
    pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(30s), 0);

    EXPECT_EQ(readFile(runtime / "read-by-gnuplot.txt").find("12345"), std::string::npos)
        << "a plot read the last run's signal";
    EXPECT_EQ(sim.standardError(), "") << "no picture is loaded half written";
    EXPECT_EQ(sim.standardOutput(), "");
}

TEST_F(TelegraphEndToEnd, PauseStopsTheSignalAndEscapeEndsThePausedRun)
{
    writeText(signalFile(), "left over from an earlier run\n");
    Process sim(runtime.dir(), program, {"2", "5", "3", "0.1"});
    ASSERT_TRUE(waitForWindow("Molsim_project", generousDeadline)) << sim.standardError();
    ASSERT_TRUE(waitUntil([&] { return readLines(signalFile()).size() >= 6; }, generousDeadline));

    ASSERT_TRUE(pauseAndWaitUntilShown(runtime / "paused.png", layout));
    const std::size_t linesWhenPaused = readLines(signalFile()).size();
    // Fifteen plot refreshes, a second and a half of the program's own time, while paused.
    ASSERT_TRUE(waitForRewrites(script(), 15, generousDeadline));
    EXPECT_EQ(readLines(signalFile()).size(), linesWhenPaused) << "nothing is recorded while paused";

    clickButton(layout.pauseButton, layout.buttonSize);  // resume
    ASSERT_TRUE(waitUntil([&] { return readLines(signalFile()).size() > linesWhenPaused + 3; },
                          generousDeadline));
    expectTelegraphRecords(parseSignal(readLines(signalFile())));  // no gap, nothing left over

    ASSERT_TRUE(pauseAndWaitUntilShown(runtime / "paused-again.png", layout));
    pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(30s), 0);
    EXPECT_FALSE(windowExists("Molsim_project"));
}

}  // namespace
