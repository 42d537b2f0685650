#pragma once

// Where the buttons of a demonstration stand on the 1920x1080 test display,
// worked out from the command line the program was started with.

#include "Demonstration.h"
#include "Vessel.h"
#include "WindowLayout.h"

#include <SFML/Graphics/Image.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

// The demonstration's command line at its defaults, after the program's
// name: the mode first.
std::vector<std::string> defaultArguments(const Demonstration& d);

// The demonstration's English name as one word, for test names: "SpeedDistribution".
std::string caseName(const Demonstration& d);

// `arguments` as the program gets them after its name: the mode first.
WindowLayout layoutOfRun(const std::vector<std::string>& arguments);

// The vessel's walls are drawn where `vessel` has them in `shot`: the large
// volume's bottom wall and the small volume's upper-left side.
void expectVesselWalls(const sf::Image& shot, const Vessel& vessel);

// A click in the middle of a button.
void clickButton(sf::Vector2f position, sf::Vector2f size);

// The Pause button wears its paused (blue) outline on the screen: the window
// thread has taken the click and stopped the animation.
bool showsPaused(const sf::Image& screen, const WindowLayout& layout);

// The share of the plot area that gnuplot's data line covers on the screen.
double plotLineShare(const sf::Image& screen, const WindowLayout& layout);

// Clicks Pause and waits until the window shows the animation paused.
bool pauseAndWaitUntilShown(const fs::path& screenshotFile, const WindowLayout& layout);

}  // namespace e2e
