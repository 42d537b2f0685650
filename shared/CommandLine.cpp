/*
 * Turns the program's argument list into a CommandLine. parseCommandLine reads the mode, looks up
 * its row in the table and compares the argument count before argumentValues reads, checks and
 * stores the values one by one. A failing argument is thrown as an UnusableArgument that already
 * carries its message, and parseCommandLine catches it and makes it the Error result. Nothing is
 * kept between calls.
 */
#include "CommandLine.h"

#include "DemonstrationTable.h"

#include <cmath>
#include <stdexcept>

namespace {

// Thrown when an argument cannot be used; carries the message.
struct UnusableArgument {
    std::string message;
};

// The argument as the message shows it: control characters (a line break, an
// escape sequence) written as \xNN, so that the message stays on one line and
// cannot drive the terminal.
std::string shown(const std::string& argument)
{
    constexpr unsigned char firstPrintable = 0x20, deleteCharacter = 0x7f;
    const char* const hexDigits = "0123456789abcdef";
    std::string text;
    for (const char c : argument) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters; as unsigned they are copied unchanged, so UTF-8 text stays readable. A line
        // break, 0x0a, becomes \x0a.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < firstPrintable || byte == deleteCharacter)
            text += std::string("\\x") + hexDigits[byte >> 4] + hexDigits[byte & 0xf];
        else
            text += c;
    }
    return text;
}

UnusableArgument unusable(const std::vector<std::string>& args, std::size_t position,
                          const std::string& why)
{
    return {unusableArgumentMessage(args, position, why)};
}

int toInt(const std::vector<std::string>& args, std::size_t position)
{
    try {
        return std::stoi(args[position]);
    } catch (const std::invalid_argument&) {
        throw unusable(args, position, "is not a number");
    } catch (const std::out_of_range&) {
        throw unusable(args, position, "is out of range");
    }
}

// std::stof also reads "nan", "inf" and "infinity"; no simulation can use them.
float toFloat(const std::vector<std::string>& args, std::size_t position)
{
    try {
        const float value = std::stof(args[position]);
        // This throw leaves the function past the handlers below, since UnusableArgument is not
        // one of the standard exceptions they catch.
        if (!std::isfinite(value))
            throw unusable(args, position, "is not a finite number");
        return value;
    } catch (const std::invalid_argument&) {
        throw unusable(args, position, "is not a number");
    } catch (const std::out_of_range&) {
        throw unusable(args, position, "is out of range");
    }
}

// Where each parameter's value goes.
void store(ParameterValues& values, Parameter parameter, double value)
{
    switch (parameter) {
    // Converting a negative double to std::size_t is undefined, so the count's NotNegative check
    // has to come before this call.
    case Parameter::Count: values.particleCount = static_cast<std::size_t>(value); break;
    case Parameter::Radius: values.particleRadius = static_cast<float>(value); break;
    case Parameter::Speed: values.speed = static_cast<float>(value); break;
    case Parameter::SmallVolume: values.smallVolumeFraction = static_cast<float>(value); break;
    case Parameter::Hole: values.holeFraction = static_cast<float>(value); break;
    }
}

bool passes(Check check, double value)
{
    switch (check) {
    case Check::None: return true;
    case Check::NotNegative: return value >= 0;
    case Check::AboveZero: return value > 0;
    }
    return false;
}

// The values in argument order: a count as an integer, every other value as
// a float, each checked as soon as it has been read.
ParameterValues argumentValues(const Demonstration& d, const std::vector<std::string>& args)
{
    ParameterValues values;
    for (std::size_t i = 0; i < d.argumentCount; ++i) {
        const Argument& argument = d.arguments[i];
        // args[0] is the program and args[1] the mode, so the telegraph's third argument, the hole
        // (i = 2), is args[4].
        const std::size_t position = i + 2;
        // A double holds every int and float exactly, so one check and one store serve both kinds
        // without rounding.
        const double value = argument.parameter == Parameter::Count
                                 ? static_cast<double>(toInt(args, position))
                                 : static_cast<double>(toFloat(args, position));
        if (!passes(argument.check, value))
            throw unusable(args, position, argument.refusal);
        store(values, argument.parameter, value);
    }
    return values;
}

}  // namespace

std::string unusableArgumentMessage(const std::vector<std::string>& args, std::size_t position,
                                    const std::string& why)
{
    return "argument " + std::to_string(position) + " (\"" + shown(args[position]) + "\") " + why;
}

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine result;
    if (args.size() < 2)
        return result;
    try {
        result.mode = toInt(args, 1);
        const Demonstration* demonstration = findDemonstration(result.mode);
        // The exact size is what keeps every args[position] in argumentValues within bounds: mode
        // 2 takes 3 arguments, so 5 entries.
        if (!demonstration || args.size() != demonstration->commandLineSize())
            return result;
        // If this throws, the values stay 0 and the demonstration null, while the mode already
        // read is kept.
        result.values = argumentValues(*demonstration, args);
        result.demonstration = demonstration;
        result.action = CommandLine::Action::Run;
    } catch (const UnusableArgument& e) {
        result.action = CommandLine::Action::Error;
        result.error = e.message;
    }
    return result;
}

std::size_t argumentPosition(const Demonstration& demonstration, Parameter parameter)
{
    // 0 can mean "none" because that position is the program's name. The hole gives 4 for mode 2
    // but 0 for mode 4, which fixes it instead.
    for (std::size_t i = 0; i < demonstration.argumentCount; ++i)
        if (demonstration.arguments[i].parameter == parameter)
            return i + 2;
    return 0;
}
