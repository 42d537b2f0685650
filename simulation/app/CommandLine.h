#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What the simulation program's arguments ask for.
//
//   Molsim_project 1 particleCount particleRadius maxInitialSpeed smallVolumeFraction holeFraction
//   Molsim_project 2 particleRadius speed holeFraction
//   Molsim_project 3 particleCount particleRadius maxInitialSpeed smallVolumeFraction holeFraction
//
// Numbers are read as std::stoi and std::stof read them: leading blanks are
// skipped and the longest valid prefix is taken (" 01" is 1, "10.7" as a
// count is 10, "12abc" is 12). Every floating value must be a finite number:
// "nan", "inf" and "infinity", which std::stof reads, are refused.
struct CommandLine {
    enum class Action {
        QuietExit,  // too few arguments, the wrong count for the mode, an unknown mode
        Error,      // an argument that cannot be used; `error` says which
        Run,
    };

    // Decay (mode 1) and arrival (mode 3) demonstrations.
    struct GasParameters {
        std::size_t particleCount = 0;
        float particleRadius = 0;
        float maxInitialSpeed = 0;
        float smallVolumeFraction = 0;
        float holeFraction = 0;
    };

    // Telegraph demonstration (mode 2).
    struct TelegraphParameters {
        float particleRadius = 0;
        float speed = 0;
        float holeFraction = 0;
    };

    Action action = Action::QuietExit;
    int mode = 0;
    GasParameters gas;
    TelegraphParameters telegraph;
    std::string error;
};

// `arguments` includes the program name, as argv does.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The one-line message that names an unusable argument and says why.
std::string unusableArgumentMessage(const std::vector<std::string>& arguments,
                                    std::size_t position, const std::string& why);
