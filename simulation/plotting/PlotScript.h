#pragma once

#include "TickValues.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The gnuplot script of each mode, rewritten by the plot refresher at every
// pass. gnuplot reads the statistics file and writes the plot picture named
// in the script, at the size the window shows it (PlotPicture). The x range is the elapsed time; where that
// would give an empty or reversed range (the first seconds), it is [0:1].
// The script and statistics files are named in the demonstration's row of
// the table; each script draws the statistics file it is given.

// The plot picture as the window shows it: its size in pixels, one picture
// pixel to one screen pixel, and the size of its text (tick numbers) in
// pixels, set from the screen's height (plotTextPixels).
struct PlotPicture {
    unsigned width;
    unsigned height;
    float textPixels;
};

// The tick numbers' character size on a screen `screenHeight` pixels high.
float plotTextPixels(float screenHeight);

// Mode 1: the small-volume count from ten below `lastCount` (never below 0:
// a count is not negative) up to N (at least 1), with the
// curve N * exp(-decayConstant * x) once it has been fitted.
std::string decayScript(const PlotPicture& picture, const std::string& statisticsPath,
                        std::size_t particleCount, float lastCount, std::uint64_t frameCounter,
                        std::size_t frameRate, float decayConstant);

// Mode 3: the large-volume count from 0 up to ten above `lastCount`, with the
// line arrivalRate * x once it has been fitted.
std::string arrivalScript(const PlotPicture& picture, const std::string& statisticsPath,
                          float lastCount, std::uint64_t frameCounter, std::size_t frameRate,
                          float arrivalRate);

// Mode 2: the side signal over the last 59 whole seconds.
std::string telegraphScript(const PlotPicture& picture, const std::string& statisticsPath,
                            std::uint64_t frameCounter, std::size_t frameRate);

// Mode 4: the speeds' densities at the start (grey boxes) and at the latest
// counting tick (navy steps) from 0 to `speedMax`, with Maxwell's law for
// the mean square speed `meanSquareSpeed` over them (speeds in pixels per
// second). A gas that stands still draws no law; an empty range is [0:1].
std::string speedScript(const PlotPicture& picture, const std::string& statisticsPath,
                        float speedMax, float meanSquareSpeed);

// Mode 5: the share of the counting ticks at which the small volume held
// each count (navy boxes) and the law's probability of it (red points on a
// red line) with the band the share scatters in (red bars), counts from
// `countMin` to `countMax`. The table's columns: count, share, law, the
// band's low and high ends; a law or band of "nan" is left out.
std::string fluctuationScript(const PlotPicture& picture, const std::string& statisticsPath,
                              double countMin, double countMax);

// Replaces the script file's contents; a file that cannot be written is
// skipped silently.
void writeScript(const std::string& path, const std::string& text);
