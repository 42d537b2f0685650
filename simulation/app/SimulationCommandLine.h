#pragma once

#include "CommandLine.h"

#include <string>
#include <vector>

// The simulation program's command line: read by the demonstration table
// (CommandLine.h), and then, for a demonstration in the vessel, a small-volume
// or hole fraction so far beyond the screen that the vessel's geometry
// overflows on any screen refused, naming that fraction: it leaves no walls
// to simulate; and for the demonstration whose discs fill the whole vessel, a
// radius at which they cannot start apart on any screen refused, naming the
// radius (on the screen it finds, the program checks that again).
CommandLine parseSimulationCommandLine(const std::vector<std::string>& arguments);
