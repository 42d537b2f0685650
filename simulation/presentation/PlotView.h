#pragma once

#include "WindowLayout.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

// The plot beside the gas: the white panel with its blue outline, the plot
// picture's area, and the three labels around it. The labels stand beside
// the picture, never over it: the title above, the time axis below, the
// count axis (turned to read upwards) left of it, each centred on the
// picture; the picture takes what the panel leaves between them, in whole
// pixels, and gnuplot draws it at that size (one picture pixel to one
// screen pixel). A count axis longer than the picture is high is written
// smaller.
struct PlotTexts {
    std::string timeAxis;
    std::string countAxis;  // the position axis in the telegraph demonstration
    std::string title;
};

struct PlotView {
    sf::RectangleShape plotPanel;
    sf::RectangleShape plotArea;
    sf::Text timeAxisLabel;
    sf::Text countAxisLabel;
    sf::Text plotTitle;
    sf::Text note;  // a few lines in the plot area; empty unless something is missing

    PlotView(const WindowLayout& layout, const PlotTexts& texts, const sf::Font& font);

    // The picture's size in whole pixels.
    sf::Vector2u pictureSize() const;

    // Shows `texture` in the plot area, scaled to it. The texture rectangle
    // follows the texture's size, so a picture that arrives only after the
    // first binding (or changes size) is still shown whole.
    void bind(const sf::Texture& texture);

    // Writes `text` across the middle of the plot area, over the picture.
    void showNote(const std::string& text, const sf::Font& font);

    // The labels around the plot, and the note.
    void drawLabels(sf::RenderWindow& window) const;
};
