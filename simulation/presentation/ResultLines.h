#pragma once

#include <SFML/Graphics/Text.hpp>

#include <string>

// The results below the plot panel stand in two columns: the caption's lines
// on the left, and right of the caption's widest line the result itself
// (the time, large) with what goes with it under it (the fitted constant).
// Nothing may run past the panel's right edge: a result whose widest
// expected text would is written smaller.

// Places `text` right of `caption`, its top at `top`, and lowers its
// character size until `widest` (the widest text it is expected to show)
// ends left of `rightEdge`. `text` keeps its string.
void placeBesideCaption(sf::Text& text, const sf::Text& caption, float top, float rightEdge,
                        const std::string& widest);

// Lowers `text`'s character size until `widest` (the widest text it is
// expected to show), drawn from where `text` stands, ends left of
// `rightEdge`. `text` keeps its string.
void fitLeftOf(sf::Text& text, float rightEdge, const std::string& widest);

// The top of the line under `text`, in `text`'s line spacing.
float lineBelow(const sf::Text& text);
