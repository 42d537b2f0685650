/*
 * Cuts fuzz bytes into an argument list and judges what the parser made of it. brokenProperty
 * sends the result to one checker by its action, and the checker returns the first broken property
 * as text, or "" when it finds none. The argument count from the demonstration table ties a quiet
 * exit or a run to its mode, and a run's values are looked at only after that count fits. Nothing
 * is kept between calls.
 */
#include "CommandLineProperties.h"

#include "DemonstrationTable.h"

#include <climits>
#include <initializer_list>
#include <cmath>
#include <string>

namespace fuzz {

namespace {

// The program's name, the mode and the values of the demonstration with
// this number; 0 for a number no demonstration has.
std::size_t argumentCountOf(int mode)
{
    const Demonstration* demonstration = findDemonstration(mode);
    return demonstration ? 2 + demonstration->argumentCount : 0;
}

std::string quietExitProblem(const std::vector<std::string>& arguments, const CommandLine& result)
{
    if (!result.error.empty())
        return "a quiet exit carries a message";
    // An unknown mode has count 0, which an empty list would match; asking for 2 or more arguments
    // rules that out.
    if (arguments.size() >= 2 && arguments.size() == argumentCountOf(result.mode))
        return "a quiet exit for a known mode with its argument count";
    return "";
}

// A message of one line that names one of the arguments by its position.
std::string errorProblem(const std::vector<std::string>& arguments, const CommandLine& result)
{
    const std::string& message = result.error;
    if (message.empty())
        return "an error without a message";
    for (const char c : message)
        if (c == '\n' || c == '\r' || c == '\0')
            return "an error message of more than one line";
    // Position 0 is the program's name and is not accepted. The space after the number keeps
    // position 1 from matching a message on argument 12.
    for (std::size_t position = 1; position < arguments.size(); ++position)
        if (message.rfind("argument " + std::to_string(position) + " ", 0) == 0)
            return "";
    return "an error message that names no argument";
}

bool allFinite(std::initializer_list<float> values)
{
    for (const float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

std::string gasRunProblem(const ParameterValues& gas)
{
    // A count read as a negative int would be widened to an absurd size.
    if (gas.particleCount > static_cast<std::size_t>(INT_MAX))
        return "a particle count beyond the largest int (a negative count widened)";
    if (!allFinite({gas.particleRadius, gas.speed, gas.smallVolumeFraction,
                    gas.holeFraction}))
        return "a run with a value that is not a finite number";
    return "";
}

std::string telegraphRunProblem(const ParameterValues& telegraph)
{
    if (!allFinite({telegraph.particleRadius, telegraph.speed, telegraph.holeFraction}))
        return "a run with a value that is not a finite number";
    // The other particles number 400 / radius.
    if (!(telegraph.particleRadius > 0.0f))
        return "a telegraph run with a radius that is not above 0";
    return "";
}

std::string runProblem(const std::vector<std::string>& arguments, const CommandLine& result)
{
    if (!result.error.empty())
        return "a run carries a message";
    if (arguments.size() != argumentCountOf(result.mode))
        return "a run for an unknown mode or with the wrong argument count";
    // Mode 2 is judged by the telegraph's fields and the other modes by the gas fields, where a
    // radius of 0 or below passes.
    return result.mode == 2 ? telegraphRunProblem(result.values) : gasRunProblem(result.values);
}

}  // namespace

std::vector<std::string> argumentsFromBytes(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments{"Molsim_project"};
    if (size == 0)
        return arguments;
    // Opens the first piece, so n NUL bytes give n + 1 arguments: the two bytes a and NUL give "a"
    // and "".
    arguments.emplace_back();
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back().push_back(static_cast<char>(data[i]));
    }
    return arguments;
}

std::string brokenProperty(const std::vector<std::string>& arguments, const CommandLine& result)
{
    switch (result.action) {
    case CommandLine::Action::QuietExit:
        return quietExitProblem(arguments, result);
    case CommandLine::Action::Error:
        return errorProblem(arguments, result);
    case CommandLine::Action::Run:
        return runProblem(arguments, result);
    }
    // Reached only by an action value outside the cases above; without a default label, compilers
    // can warn when an enumerator is added.
    return "an action that is none of quiet exit, error and run";
}

}  // namespace fuzz
