#pragma once

#include "GasRun.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The runner's command line:
//
//   molsim-ensemble [--runs R] [--seconds S] [--seed K] [--jobs J] [--screen WxH] [--out DIR]
//                   [--alone] [--passage LAUNCHES] MODE ARGS...
//
// MODE and ARGS are the simulation program's own arguments. --alone runs the
// decay or arrival demonstration with discs that never meet one another;
// --passage measures instead the width of the hole that the frame step lets
// single discs through (LAUNCHES discs for each velocity law).
struct EnsembleOptions {
    std::size_t runs = 40;
    double seconds = 60;
    std::uint32_t seed = 1;
    std::size_t jobs = 0;  // 0: one per core
    ScreenSize screen;
    std::string outDir = ".";
    bool alone = false;
    std::size_t passageLaunches = 0;  // 0: run the ensemble
    std::vector<std::string> modeArguments;  // MODE ARGS...
};

struct ParsedOptions {
    enum class Action { Run, Help, List, Error };
    Action action = Action::Error;
    EnsembleOptions options;
    std::string error;
};

// `arguments` includes the program name, as argv does.
ParsedOptions parseEnsembleOptions(const std::vector<std::string>& arguments);

// The usage text, the demonstrations' arguments as the table names them.
std::string ensembleUsage();

// The table of demonstrations for scripts (--demonstrations): one line per
// row, tab-separated: its number, statistics file, gnuplot script, and its
// arguments at their defaults, separated by spaces.
std::string demonstrationList();

// What the runner says of runs whose discs never meet: the walls' faces send
// some discs back along their own paths, and alone they circle on them in
// one volume for ever, so that results past the first e-fold are the walls',
// not the gas's.
inline constexpr const char* aloneNote =
    "discs alone keep to the walls' closed orbits: past the first e-fold the "
    "count is the walls' (docs/physics.md, \"Closed orbits\")";
