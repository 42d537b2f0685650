#pragma once

#include "RunTimePaths.h"

#include <string>

// Copies the blank picture over the plot picture. A failed copy is reported on
// standard output ("Problems with copy image: " and the reason) and otherwise
// ignored: the plot picture then keeps what it held before. True when copied.
bool resetPlotImage(const std::string& blankPath = blankImagePath,
                    const std::string& imagePath = plotImagePath);
