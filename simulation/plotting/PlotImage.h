#pragma once

#include <string>

// The picture gnuplot writes and the window shows, and the blank picture that
// stands in for it until the first plot of a run has been drawn.
inline const std::string plotImagePath = "./src/animation_part/plots/gnuplot.png";
inline const std::string blankImagePath = "./src/animation_part/plots/blank_img.png";

// Copies the blank picture over the plot picture. A failed copy is reported on
// standard output ("Problems with copy image: " and the reason) and otherwise
// ignored: the plot picture then keeps what it held before.
void resetPlotImage(const std::string& blankPath = blankImagePath,
                    const std::string& imagePath = plotImagePath);
