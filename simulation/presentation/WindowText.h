#pragma once

#include "RunTimePaths.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/String.hpp>

#include <string>

// The texts of the simulation window: every one in the one font, in black,
// written as UTF-8 in the program.

// The font every text of the window uses is at fontPath (RunTimePaths.h).

// Text from UTF-8 bytes, as the program's texts are written.
sf::String fromUtf8(const std::string& text);

// A black text of the window: `utf8` at `position` in `font`.
void setUpText(sf::Text& text, const std::string& utf8, sf::Vector2f position,
               unsigned characterSize, const sf::Font& font);
