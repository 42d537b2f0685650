#pragma once

// The picture of a whole X display, read from the X server in the test's own
// process: a look at the screen costs a copy of its pixels, not the start of
// a program and the writing and reading of an image file.

#include <SFML/Graphics/Image.hpp>

#include <optional>

namespace e2e {

// The whole screen of the X display named by DISPLAY as it is now; nothing
// when the display cannot be opened or read.
std::optional<sf::Image> grabScreen();

}  // namespace e2e
