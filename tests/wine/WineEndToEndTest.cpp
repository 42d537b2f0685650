// The Windows simulation program under Wine on the test display, driven as
// a user drives it: the decay demonstration covers the screen without a
// frame, its discs move, its records and its plot (drawn by a stand-in
// plotting program built for Windows) arrive, Pause and Back work, a second
// run in the same folder is turned away, and a value the command line
// refuses on Linux is refused the same way.
#include "DemonstrationLayout.h"
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace e2e;

const std::string wine = "/usr/bin/wine";
const std::string simulationExe = "Service/Molsim_project.exe";
// Wine names a program's X windows after its executable file.
const std::string simulationClass = "molsim_project.exe";
const std::vector<std::string> decayDefaults = {"1", "1000", "3", "5", "0.233333", "0.04998"};
constexpr int unusableArgumentStatus = 2;
constexpr int alreadyRunningStatus = 3;

std::vector<std::string> simulationRun(const std::vector<std::string>& arguments)
{
    std::vector<std::string> line{simulationExe};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return line;
}

// The share of pixels that differ between two pictures in a rectangle.
double changedShare(const sf::Image& a, const sf::Image& b, int left, int top, int width, int height)
{
    std::size_t changed = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            changed += a.getPixel(x, y) != b.getPixel(x, y);
    return double(changed) / (double(width) * height);
}

class WineEndToEnd : public testing::Test {
protected:
    fs::path part(const std::string& relative) const { return runtime / ("src/animation_part/" + relative); }

    void putPlotStandIn() const
    {
        fs::create_directories(part("gnuplot/bin"));
        fs::copy_file(PLOT_STAND_IN, part("gnuplot/bin/gnuplot.exe"));
    }

    std::size_t recordCount() const { return readLines(part("statistics.dat")).size(); }

    RuntimeCopy runtime;
};

TEST_F(WineEndToEnd, TheDecayDemonstrationRunsFramelessWithItsPlotAndButtons)
{
    putPlotStandIn();
    const WindowLayout layout = layoutOfRun(decayDefaults);
    Process sim(runtime.dir(), wine, simulationRun(decayDefaults));
    const std::optional<Window> window = waitForWindow(simulationClass, generousDeadline);
    ASSERT_TRUE(window) << sim.standardError();
    expectFullScreenWindow(*window, "Режим 1");
    EXPECT_EQ(sim.standardOutput().substr(0, sim.standardOutput().find('\n')), "1080 1920\r")
        << "the first line is the screen's height and width, ended as Windows ends lines";

    // Records arrive, and the stand-in's picture shows in the plot area.
    ASSERT_TRUE(waitUntil([&] { return recordCount() >= 5; }, generousDeadline))
        << sim.standardError();
    for (const std::string& record : readLines(part("statistics.dat")))
        EXPECT_EQ(std::count(record.begin(), record.end(), ' '), 1) << "time and count: " << record;
    const std::optional<sf::Image> plotted = waitForScreen(
        runtime / "plotted.png", [&](const sf::Image& s) { return plotLineShare(s, layout) > 0.005; },
        generousDeadline);
    ASSERT_TRUE(plotted) << "no picture of the plotting program in the plot area";

    // The discs move: the vessel looks different a moment later.
    const sf::Image later = screenshot(runtime / "later.png");
    const int vesselWidth = int(layout.plotAreaPosition.x) - 50;
    EXPECT_GT(changedShare(*plotted, later, 0, 0, vesselWidth, 1080), 0.001);

    // Pause stops the records; a second press resumes them.
    ASSERT_TRUE(pauseAndWaitUntilShown(runtime / "paused.png", layout));
    const std::size_t whilePaused = recordCount();
    ASSERT_TRUE(waitForRewrites(part("gnuscript_mode1.txt"), 3, generousDeadline));
    EXPECT_EQ(recordCount(), whilePaused) << "nothing is recorded while paused";
    clickButton(layout.pauseButton, layout.buttonSize);
    EXPECT_TRUE(waitUntil([&] { return recordCount() > whilePaused + 2; }, generousDeadline));

    // A second run in the same folder leaves at once with its message.
    {
        Process second(runtime.dir(), wine, simulationRun(decayDefaults));
        EXPECT_EQ(second.waitForExit(generousDeadline), alreadyRunningStatus);
        EXPECT_NE(second.standardError().find("a demonstration is already running in this folder"),
                  std::string::npos)
            << second.standardError();
    }

    clickButton(layout.backButton, layout.buttonSize);
    EXPECT_EQ(sim.waitForExit(generousDeadline), 0) << sim.standardError();
}

TEST_F(WineEndToEnd, AValueTheCommandLineRefusesOnLinuxIsRefusedTheSameWay)
{
    std::vector<std::string> arguments = decayDefaults;
    arguments[2] = "nan";
    Process sim(runtime.dir(), wine, simulationRun(arguments));
    EXPECT_EQ(sim.waitForExit(generousDeadline), unusableArgumentStatus);
    const std::string error = sim.standardError();
    EXPECT_EQ(error.rfind("Molsim_project: argument 3 (\"nan\") ", 0), 0u) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_EQ(sim.standardOutput(), "");
    EXPECT_FALSE(windowExists(simulationClass));
}

}  // namespace
