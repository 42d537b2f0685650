// The speed demonstration end to end: the window, the histogram file that
// each counting tick replaces, gnuplot's plot, the agreement with Maxwell's
// law shown below the plot, and the mean free time beside it.
#include "DemonstrationLayout.h"
#include "E2eSupport.h"

#include "GasAnimation.h"
#include "SpeedAnimation.h"
#include "SpeedTick.h"
#include "Vessel.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace e2e;

constexpr unsigned W = 1920, H = 1080;

struct Row {
    double speed, start, now;
};

// The table gnuplot reads: one row per bin, three numbers each.
std::vector<Row> histogramRows(const fs::path& file)
{
    std::vector<Row> rows;
    for (const std::string& line : readLines(file)) {
        std::istringstream fields(line);
        Row r{};
        if (fields >> r.speed >> r.start >> r.now)
            rows.push_back(r);
    }
    return rows;
}

// Dark (text) pixels in a rectangle of the screen, once the window has drawn
// a frame: before that the window is black, and dark all over.
bool showsText(const sf::Image& shot, sf::Vector2f position, sf::Vector2f size)
{
    const bool drawn = near(pixel(shot, W - 5, H - 5), background);
    return drawn && shareOfColour(shot, position, size, sf::Color::Black, 60) > 0.01;
}

class SpeedEndToEnd : public testing::Test {
protected:
    RuntimeCopy runtime;
    const Vessel vessel{W, H, speedVesselSmallVolume, speedVesselHole};
    const WindowLayout layout =
        computeLayout(W, H, gasPlotAreaPosition(vessel, H), gasLabelOffsets);

    fs::path statistics() const { return runtime / "src/animation_part/statistics_mode4.dat"; }
    fs::path script() const { return runtime / "src/animation_part/gnuscript_mode4.txt"; }

    // Where the agreement time is written, as large as its digits.
    sf::Vector2f timeSize() const
    {
        const float size = static_cast<float>(layout.deviationTimeCharacterSize);
        return {4 * size, size};
    }
};

TEST_F(SpeedEndToEnd, TheSpeedsReachMaxwellsLawAndTheWindowSaysWhen)
{
    Process sim(runtime.dir(), simulationProgram, {"4", "1000", "3", "5"});
    const auto window = waitForWindow("Molsim_project", generousDeadline);
    ASSERT_TRUE(window) << sim.standardError();
    expectFullScreenWindow(*window, "Режим 4");

    // Discs in both volumes from the start, the mean free time below the
    // plot at once, and no agreement yet.
    const std::optional<sf::Image> start = waitForScreen(
        runtime / "start.png",
        [&](const sf::Image& s) {
            // On this wide screen the agreement time stands beside the caption.
            return showsText(s, meanFreeTimePosition(layout, sf::Text()), {300, 20});
        },
        generousDeadline);
    ASSERT_TRUE(start) << "the mean free time is shown";
    expectVesselWalls(*start, vessel);
    const sf::FloatRect large = vessel.largeVolumeShape.getGlobalBounds();
    EXPECT_GT(shareOfColour(*start, {large.left + large.width / 2, large.top + large.height / 2},
                            {200, 200}, sf::Color(0, 0, 255), 40),
              0.005)
        << "discs fill the large volume";

    // The histogram: 25 bins of densities, the start's and the latest.
    ASSERT_TRUE(waitUntil([&] { return histogramRows(statistics()).size() == speedBinCount; },
                          generousDeadline));

    // Within some mean free times the window finds the law.
    const std::optional<sf::Image> agreed = waitForScreen(
        runtime / "agreed.png",
        [&](const sf::Image& s) {
            return showsText(s, layout.deviationTime, timeSize()) && plotLineShare(s, layout) > 0.001;
        },
        generousDeadline);
    EXPECT_TRUE(agreed) << "the agreement time and the plot are shown";

    pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(30s), 0);

    const std::vector<Row> rows = histogramRows(statistics());
    ASSERT_EQ(rows.size(), speedBinCount);
    double startShare = 0, nowShare = 0, changed = 0;
    const double width = rows[1].speed - rows[0].speed;
    for (const Row& r : rows) {
        startShare += r.start * width;
        nowShare += r.now * width;
        changed += std::fabs(r.now - r.start) * width;
    }
    // Every start speed is below 1.73 root mean square speeds, within the
    // bins; Maxwell's law leaves one disc in 8000 beyond them.
    EXPECT_NEAR(startShare, 1.0, 1e-3);
    EXPECT_NEAR(nowShare, 1.0, 0.01);
    EXPECT_GT(changed, 0.1) << "the speeds have moved away from the start's";

    const std::string text = readFile(script());
    EXPECT_NE(text.find("with histeps linestyle 1"), std::string::npos) << text;
    EXPECT_NE(text.find(" * exp(-x * x / "), std::string::npos) << text;
    EXPECT_NE(text.find("set xrange[0:"), std::string::npos) << text;
}

// The discs fill the whole vessel, which on this screen (1080 high) lets
// 1000 discs start apart up to radius 10.71: radius 20 is refused once the
// program knows the screen, in one line naming the radius, with no window.
TEST(SpeedCommandLine, DiscsThatCannotStartApartOnThisScreenAreRefused)
{
    const RuntimeCopy runtime;
    Process sim(runtime.dir(), simulationProgram, {"4", "1000", "20", "5"});
    constexpr int unusableArgumentStatus = 2;
    EXPECT_EQ(sim.waitForExit(30s), unusableArgumentStatus);
    EXPECT_EQ(sim.standardError(),
              "Molsim_project: argument 3 (\"20\") leaves the discs no room to start apart on "
              "this screen (at most 10.71)\n");
    EXPECT_FALSE(windowExists("Molsim_project"));
}

}  // namespace
