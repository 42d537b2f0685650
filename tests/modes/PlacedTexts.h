#pragma once

// The texts of a demonstration's window as the program lays them out, each
// with the place it must stay inside and the places it must keep clear of.

#include "DemonstrationTexts.h"
#include "WindowLayout.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <string>
#include <vector>

struct PlacedText {
    std::string name;
    sf::FloatRect bounds;  // of the glyphs, as drawn
    sf::FloatRect place;
    std::vector<sf::FloatRect> keepClearOf;
};

// The layout of a run on a `screen`, worked out from the command line the
// program was started with (`arguments` after its name: the mode first).
WindowLayout layoutOfRun(const std::vector<std::string>& arguments, sf::Vector2u screen);

// The texts of demonstration `mode` (one of the table's).
const ModeTexts& textsOfMode(const DemonstrationTexts& all, int mode);

// Names of the texts whose bounds the tests look at by name.
inline const std::string countAxisName = "count axis";
inline const std::string deviationTimeName = "deviation time";
inline const std::string fittedConstantName = "fitted constant";
inline const std::string meanStayName = "mean stay";

// The plot's three labels and the two button labels; with a deviation
// caption, also the caption and `deviationTime` (the widest the window makes
// room for) below the panel, as wide as the panel, clear of the buttons and
// of each other; with a `fittedConstant` (the decay's and the arrivals',
// likewise the widest), its own line under the caption and the time; with a `meanFreeTime` (the
// speed demonstration's, the widest), its line under the caption, written
// smaller where it would overrun the panel, clear of all three; without a
// caption, `notes` under the panel and under them `meanStay` (the
// telegraph's, the widest), clear of the buttons.
std::vector<PlacedText> placedTexts(const WindowLayout& layout, const ModeTexts& texts,
                                    const ButtonTexts& buttons, const std::string& deviationTime,
                                    const sf::Font& font, sf::Vector2u screen,
                                    const std::string& meanFreeTime = "",
                                    const std::string& fittedConstant = "",
                                    const std::string& notes = "",
                                    const std::string& meanStay = "");

// The notes the window of demonstration `mode` writes under its panel where
// it has no deviation caption (the telegraph's sides), or "".
std::string notesUnderPanel(int mode, Language language);

// The widest fitted constant the window of demonstration `mode` makes room
// for ("Decay constant: λ = 0.28888 ± 0.00019 1/s"), or "" where it shows none.
std::string widestFittedConstant(int mode, Language language);

bool inside(const sf::FloatRect& inner, const sf::FloatRect& outer);
std::string describe(const sf::FloatRect& r);
