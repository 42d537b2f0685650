#include "DemonstrationLayout.h"

#include "E2eSupport.h"
#include "PlacedTexts.h"

namespace e2e {

namespace {

constexpr unsigned W = 1920, H = 1080;

}  // namespace

WindowLayout layoutOfRun(const std::vector<std::string>& arguments)
{
    return ::layoutOfRun(arguments, {W, H});
}

void clickButton(sf::Vector2f position, sf::Vector2f size)
{
    click(static_cast<int>(position.x + size.x / 2), static_cast<int>(position.y + size.y / 2));
}

}  // namespace e2e
