#include "DemonstrationLayout.h"

#include "E2eSupport.h"
#include "GasAnimation.h"
#include "TelegraphAnimation.h"
#include "TelegraphBox.h"
#include "Vessel.h"

#include <random>

namespace e2e {

namespace {

constexpr unsigned W = 1920, H = 1080;

}  // namespace

WindowLayout layoutOfRun(const std::vector<std::string>& arguments)
{
    if (arguments.at(0) == "2") {
        std::mt19937 engine(1);  // the hole's height plays no part in the layout
        const TelegraphBox box(W, H, std::stof(arguments.at(3)), engine);
        return computeLayout(W, H, telegraphPlotAreaPosition(box, H), telegraphLabelOffsets);
    }
    const Vessel vessel(W, H, std::stof(arguments.at(4)), std::stof(arguments.at(5)));
    return computeLayout(W, H, gasPlotAreaPosition(vessel, H), gasLabelOffsets);
}

void clickButton(sf::Vector2f position, sf::Vector2f size)
{
    click(static_cast<int>(position.x + size.x / 2), static_cast<int>(position.y + size.y / 2));
}

}  // namespace e2e
