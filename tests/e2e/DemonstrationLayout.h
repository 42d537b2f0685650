#pragma once

// Where the buttons of a demonstration stand on the 1920x1080 test display,
// worked out from the command line the program was started with.

#include "WindowLayout.h"

#include <string>
#include <vector>

namespace e2e {

// `arguments` as the program gets them after its name: the mode first.
WindowLayout layoutOfRun(const std::vector<std::string>& arguments);

// A click in the middle of a button.
void clickButton(sf::Vector2f position, sf::Vector2f size);

}  // namespace e2e
