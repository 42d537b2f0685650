#pragma once

#include "PrimaryMonitor.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/String.hpp>

// Opens `window` as a frameless window covering `monitor`, titled `title`.
void openFullScreenWindow(sf::RenderWindow& window, const MonitorArea& monitor,
                          const sf::String& title);
