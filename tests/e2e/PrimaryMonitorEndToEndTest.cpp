// A laptop with a projector beside it as one wide desktop: an X server of the
// test's own with one 3286 x 1080 screen, the laptop's 1366 x 768 panel at the
// origin marked primary and a 1920 x 1080 projector to its right. The
// demonstration covers the laptop's panel, laid out for 1366 x 768.
#include "DemonstrationLayout.h"
#include "E2eSupport.h"

#include "GasAnimation.h"
#include "Vessel.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace e2e;

constexpr unsigned W = 1366, H = 768;
const std::vector<std::string> decay{"1", "300", "3", "5", "0.233333", "0.04998"};

TEST(PrimaryMonitorEndToEnd, TheDemonstrationCoversThePrimaryMonitorOnly)
{
    const VirtualDisplay display(3286, 1080);
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    setenv("DISPLAY", display.name().c_str(), 1);
    ASSERT_EQ(std::system("xrandr --setmonitor '*laptop' 1366/344x768/193+0+0 none"), 0);
    ASSERT_EQ(std::system("xrandr --setmonitor projector 1920/508x1080/286+1366+0 none"), 0);

    RuntimeCopy runtime;
    Process sim(runtime.dir(), simulationProgram, decay);
    const auto window = waitForWindow("Molsim_project", 60s);
    ASSERT_TRUE(window) << sim.standardError();
    EXPECT_EQ(window->title, "Режим 1");
    EXPECT_EQ(window->x, 0);
    EXPECT_EQ(window->y, 0);
    EXPECT_EQ(window->width, W);
    EXPECT_EQ(window->height, H);

    // The vessel as it is laid out for 1366 x 768, and nothing on the projector.
    const Vessel vessel{W, H, 0.233333f, 0.04998f};
    const WindowLayout layout = computeLayout(W, H, gasPlotAreaPosition(vessel, H), gasLabelOffsets);
    const std::optional<sf::Image> whole = waitForScreen(
        runtime / "primary.png",
        [&](const sf::Image& shot) {
            // A whole frame of the demonstration: the background, the
            // large volume's bottom wall and the Back button drawn.
            const sf::FloatRect bottom =
                vessel.walls[Vessel::largeBottomWall].shape.getGlobalBounds();
            return shot.getSize() == sf::Vector2u(3286, 1080) &&
                   near(pixel(shot, W - 5, H - 5), background) &&
                   near(pixel(shot, bottom.left + bottom.width / 2,
                              bottom.top + bottom.height / 2),
                        wallColour) &&
                   near(pixel(shot, layout.backButton.x + layout.buttonSize.x - 6,
                              layout.backButton.y + layout.buttonSize.y - 6),
                        buttonFill);
        },
        generousDeadline);
    ASSERT_TRUE(whole) << "see " << (runtime / "primary.png");
    const sf::Image& shot = *whole;
    expectVesselWalls(shot, vessel);
    EXPECT_TRUE(near(pixel(shot, layout.backButton.x + layout.buttonSize.x - 6,
                           layout.backButton.y + layout.buttonSize.y - 6),
                     buttonFill));
    for (sf::Vector2f outside : {sf::Vector2f(W + 10, 10), sf::Vector2f(2400, 540),
                                 sf::Vector2f(10, H + 10)})
        EXPECT_FALSE(near(pixel(shot, outside.x, outside.y), background))
            << "the window reaches " << outside.x << "," << outside.y;

    pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(30s), 0) << sim.standardError();
    EXPECT_EQ(sim.standardOutput().substr(0, 9), "768 1366\n");
}

}  // namespace
