#pragma once

#include <SFML/Graphics/Text.hpp>

#include <string>

// The results below the plot panel stand in two columns where the panel is
// wide enough: the caption's lines on the left, and right of the caption's
// widest line the result itself (the time, large) with what goes with it
// under it (the fitted constant). Where a result would fit beside the
// caption only smaller than the caption's lines (a narrow screen), it goes
// under the caption instead. Nothing may run past the panel's right edge: a line that
// would is broken between words, and only a single word too wide for the
// room is written smaller.

// Places `text` right of `caption`, its top at `top`, lowering its character
// size until `widest` (the widest text it is expected to show) ends left of
// `rightEdge`, where it stays no smaller than the caption's; otherwise under
// the caption's last line (or at `top`, if that is lower), from the
// caption's left edge, lowering its character size only until `widest` fits
// there. `text` keeps its string.
void placeBesideCaption(sf::Text& text, const sf::Text& caption, float top, float rightEdge,
                        const std::string& widest);

// Lowers `text`'s character size until `widest` (the widest text it is
// expected to show), drawn from where `text` stands, ends left of
// `rightEdge`. `text` keeps its string.
void fitLeftOf(sf::Text& text, float rightEdge, const std::string& widest);

// Sets `text` to `utf8` broken into lines that end left of `rightEdge`. The
// breaks are those that `widest` (the widest text of the same words that
// `text` is expected to show) needs, after the same words, so that the lines
// do not jump as the numbers in them change; a word too wide for a line of
// its own makes the text smaller, as fitLeftOf. Words joined by a
// non-breaking space (U+00A0) stay on one line; it is drawn as a space.
void wrapLeftOf(sf::Text& text, float rightEdge, const std::string& utf8,
                const std::string& widest);

// The top of the line under `text`'s last line, in `text`'s line spacing.
float lineBelow(const sf::Text& text);

// The room above a result that stands apart from the lines over it, as a
// paragraph of its own: half a line of `text`'s character size.
float paragraphGap(const sf::Text& text);
