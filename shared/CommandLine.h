#pragma once

#include "Demonstration.h"

#include <cstddef>
#include <string>
#include <vector>

// What the simulation program's arguments ask for: the number of a
// demonstration of the table (DemonstrationTable.h) followed by the values
// of its arguments, in the table's order:
//
//   Molsim_project 1 particleCount particleRadius maxInitialSpeed smallVolumeFraction holeFraction
//   Molsim_project 2 particleRadius speed holeFraction
//   Molsim_project 3 particleCount particleRadius maxInitialSpeed smallVolumeFraction holeFraction
//   Molsim_project 4 particleCount particleRadius maxInitialSpeed
//
// Numbers are read as std::stoi and std::stof read them: leading blanks are
// skipped and the longest valid prefix is taken (" 01" is 1, "10.7" as a
// count is 10, "12abc" is 12). Every floating value must be a finite number:
// "nan", "inf" and "infinity", which std::stof reads, are refused.

// The values of a demonstration's parameters; those it takes none for stay 0.
struct ParameterValues {
    std::size_t particleCount = 0;
    float particleRadius = 0;
    float speed = 0;  // the bound of each initial velocity component (the telegraph's
                      // tracked particle has this speed)
    float smallVolumeFraction = 0;
    float holeFraction = 0;
};

struct CommandLine {
    enum class Action {
        QuietExit,  // too few arguments, the wrong count for the mode, an unknown mode
        Error,      // an argument that cannot be used; `error` says which
        Run,
    };

    Action action = Action::QuietExit;
    int mode = 0;
    const Demonstration* demonstration = nullptr;  // set for Run
    ParameterValues values;
    std::string error;
};

// `arguments` includes the program name, as argv does.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The one-line message that names an unusable argument and says why.
std::string unusableArgumentMessage(const std::vector<std::string>& arguments,
                                    std::size_t position, const std::string& why);

// The command line's argument that sets `parameter` for this demonstration
// (1 is the mode), or 0 when it takes none.
std::size_t argumentPosition(const Demonstration& demonstration, Parameter parameter);
