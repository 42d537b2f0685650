#pragma once

#include "CommandLine.h"
#include "GasRun.h"
#include "TelegraphSide.h"

#include <cstdint>
#include <vector>

// What one run of the telegraph demonstration shows.
struct TelegraphRunResult {
    std::vector<int> signal;           // the side at frames 0, 10, 20, ...: +1 left, -1 right
    std::vector<double> leftDwells;    // seconds between a change to the left and the next change
    std::vector<double> rightDwells;   // the same on the right
};

// One run without a window: the box, the tracked and the other particles
// from `seed`, the telegraph frame step, and the side rule at every signal
// tick. A dwell is counted only between two changes; the stay before the
// first change and the one after the last are cut off by the run.
TelegraphRunResult runTelegraph(const ParameterValues& p, ScreenSize screen,
                                std::size_t frameRate, std::uint64_t frames, std::uint32_t seed);
