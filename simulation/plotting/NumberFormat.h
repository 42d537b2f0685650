#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Numbers in statistics files and gnuplot scripts are written as printf "%g"
// with 6 significant digits, with a full stop as the decimal point and no digit
// grouping, whatever the locale of the process.
std::string formatNumber(double value);

// Seconds of animation time: frames simulated so far over frames per second,
// both taken in single precision before the division.
float animationTime(std::uint64_t frameCounter, std::size_t frameRate);
