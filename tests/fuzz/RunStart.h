#pragma once

// The start of a run as the simulation program makes it, without a window:
// the vessel or the telegraph box of a 1920 x 1080 screen and the particles
// from a fixed engine, then a few frames of the frame step, the count of the
// small volume and the side of the tracked particle. The program's frame step
// is checked against the literal loops frame by frame.

#include "SimulationCommandLine.h"

#include <cstddef>
#include <string>

namespace fuzz {

// More discs than this are cut to this many (a count that asks for more is a
// matter for the allocation, not for the frame step); a telegraph run whose
// radius asks for more is not started.
inline constexpr std::size_t mostDiscs = 300;
inline constexpr int framesRun = 6;

// Runs the start of the run `commandLine` asks for, if it asks for one.
// Gives the first property the run breaks, or "": after every frame each
// disc's velocity and centre equal those of the literal loops to the bit (or
// are NaN where theirs are), the small volume holds at most every disc, and
// the tracked particle is on one of the two sides.
std::string brokenRunStart(const CommandLine& commandLine);

}  // namespace fuzz
