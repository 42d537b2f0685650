/*
 * Works out where a demonstration's parts should appear on the screen, and checks or clicks them
 * there. Layouts and vessel shapes give the positions; screenshot pixels compared with expected
 * colours tell whether a wall, the paused button or the plot line is drawn. pauseAndWaitUntilShown
 * joins the two: it clicks the button once, then lets showsPaused judge the screenshots.
 */
#include "DemonstrationLayout.h"

#include "E2eSupport.h"
#include "PlacedTexts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <locale>
#include <sstream>

namespace e2e {

namespace {

constexpr unsigned W = 1920, H = 1080;

}  // namespace

std::vector<std::string> defaultArguments(const Demonstration& d)
{
    std::vector<std::string> arguments{std::to_string(d.number)};
    for (std::size_t i = 0; i < d.argumentCount; ++i) {
        std::ostringstream value;
        // The classic locale writes 0.2 with a point and without digit grouping, whatever the
        // global locale is.
        value.imbue(std::locale::classic());
        value << d.arguments[i].defaultValue;
        arguments.push_back(value.str());
    }
    return arguments;
}

// Drops everything but letters and digits and capitalises what follows a gap: "two-part name"
// becomes "TwoPartName".
std::string caseName(const Demonstration& d)
{
    std::string name;
    bool capital = true;
    for (const char* c = d.name.english; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            capital = true;
            continue;
        }
        name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        capital = false;
    }
    return name;
}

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
    // The centre is taken in the shape's own coordinates and then transformed, so it lies on the
    // face even where that is turned.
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
    // The outline lies outside the button and is 8 pixels wide, so 4 pixels left of the edge is
    // its middle.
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
