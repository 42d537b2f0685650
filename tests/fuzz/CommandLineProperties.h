#pragma once

// What every result of the command-line parser must satisfy, whatever the
// arguments: a quiet exit only where the mode is unknown or the argument count
// does not fit it, an error only with a one-line message naming an argument,
// and a run only with values the program can use (finite numbers, a count
// that is not negative, a telegraph radius above 0).

#include "SimulationCommandLine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The argument list a fuzz input stands for: the program name, then the
// input's pieces between NUL bytes, each one argument.
std::vector<std::string> argumentsFromBytes(const std::uint8_t* data, std::size_t size);

// The first property `result` breaks for `arguments`, or "" when it keeps all.
std::string brokenProperty(const std::vector<std::string>& arguments, const CommandLine& result);

}  // namespace fuzz
