#pragma once

#include "PlotView.h"

#include <SFML/Graphics/Font.hpp>

#include <string>

// The gnuplot the plot refresher starts. When none is found, the plot area
// keeps its blank picture with `missingNote` across it, standard error says
// where gnuplot was looked for, and the animation runs on.
std::string plottingProgram(PlotView& plot, const std::string& missingNote, const sf::Font& font);
