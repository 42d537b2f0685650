#include "DemonstrationLayout.h"

#include "E2eSupport.h"
#include "PlacedTexts.h"

#include <gtest/gtest.h>

namespace e2e {

namespace {

constexpr unsigned W = 1920, H = 1080;

}  // namespace

WindowLayout layoutOfRun(const std::vector<std::string>& arguments)
{
    return ::layoutOfRun(arguments, {W, H});
}

void expectVesselWalls(const sf::Image& shot, const Vessel& vessel)
{
    const sf::FloatRect bottom = vessel.walls[Vessel::largeBottomWall].shape.getGlobalBounds();
    EXPECT_TRUE(near(pixel(shot, bottom.left + bottom.width / 2, bottom.top + bottom.height / 2),
                     wallColour));
    const sf::RectangleShape& upperLeftFace = vessel.walls[Vessel::upperLeftOuter].shape;
    const sf::Vector2f upperLeft =
        upperLeftFace.getTransform().transformPoint(upperLeftFace.getSize() / 2.0f);
    EXPECT_TRUE(near(pixel(shot, upperLeft.x, upperLeft.y), wallColour));
}

void clickButton(sf::Vector2f position, sf::Vector2f size)
{
    click(static_cast<int>(position.x + size.x / 2), static_cast<int>(position.y + size.y / 2));
}

bool showsPaused(const sf::Image& screen, const WindowLayout& layout)
{
    return near(pixel(screen, layout.pauseButton.x - 4,
                      layout.pauseButton.y + layout.buttonSize.y / 2),
                pausedButtonOutline);
}

double plotLineShare(const sf::Image& screen, const WindowLayout& layout)
{
    constexpr int antialiasTolerance = 40;
    return shareOfColour(screen, layout.plotAreaPosition, layout.plotAreaSize, plotLine,
                         antialiasTolerance);
}

bool pauseAndWaitUntilShown(const fs::path& screenshotFile, const WindowLayout& layout)
{
    clickButton(layout.pauseButton, layout.buttonSize);
    return waitForScreen(
               screenshotFile, [&](const sf::Image& s) { return showsPaused(s, layout); },
               generousDeadline)
        .has_value();
}

}  // namespace e2e
