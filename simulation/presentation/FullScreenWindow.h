#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/String.hpp>

// Opens `window` as a frameless window of the desktop video mode's size at
// the primary monitor's origin, titled `title`.
void openFullScreenWindow(sf::RenderWindow& window, const sf::String& title);

// Text from UTF-8 bytes, as the program's texts are written.
sf::String fromUtf8(const std::string& text);
