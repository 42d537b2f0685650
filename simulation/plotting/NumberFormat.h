#pragma once

#include <string>

// Numbers in statistics files and gnuplot scripts are written as printf "%g"
// with 6 significant digits, with a full stop as the decimal point and no digit
// grouping, whatever the locale of the process.
std::string formatNumber(double value);
