#pragma once

#include "CommandLine.h"
#include "GasRun.h"
#include "MeanStay.h"
#include "TelegraphSide.h"

#include <cmath>
#include <cstddef>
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

// The changes of side a run's signal shows and the time it watched, in
// seconds. Their ratio over many runs is the switching rate without the bias
// of counting only complete dwells: for a process that changes at a rate nu,
// the number of changes in a time T is Poisson's with the mean nu T.
struct SideChanges {
    double changes = 0;
    double watched = 0;
    double rate() const { return watched > 0 ? changes / watched : 0; }
    double standardError() const { return changes > 0 ? rate() / std::sqrt(changes) : 0; }
};
SideChanges sideChanges(const std::vector<TelegraphRunResult>& runs, std::size_t frameRate);


// The mean stay the window shows at `seconds` into the run (at its end where
// the run is shorter), from its signal.
MeanStay meanStayOf(const TelegraphRunResult& run, std::size_t frameRate, double seconds);
