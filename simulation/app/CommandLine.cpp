#include "CommandLine.h"

#include "Vessel.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr std::size_t gasArgumentCount = 7;
constexpr std::size_t telegraphArgumentCount = 5;
// The largest screen side the window draws on (the drawing canvas), in
// pixels: the vessel's fractions are checked against it.
constexpr unsigned largestScreenSide = 16384;
constexpr float anyHoleFraction = 0.0f;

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
        if (!std::isfinite(value))
            throw unusable(args, position, "is not a finite number");
        return value;
    } catch (const std::invalid_argument&) {
        throw unusable(args, position, "is not a number");
    } catch (const std::out_of_range&) {
        throw unusable(args, position, "is out of range");
    }
}

CommandLine::GasParameters gasParameters(const std::vector<std::string>& args)
{
    CommandLine::GasParameters p;
    const int count = toInt(args, 2);
    if (count < 0)
        throw unusable(args, 2, "is a negative particle count");
    p.particleCount = static_cast<std::size_t>(count);
    p.particleRadius = toFloat(args, 3);
    p.maxInitialSpeed = toFloat(args, 4);
    p.smallVolumeFraction = toFloat(args, 5);
    p.holeFraction = toFloat(args, 6);
    // Fractions so far beyond the screen that the vessel's geometry overflows
    // leave no walls to simulate.
    if (!Vessel(largestScreenSide, largestScreenSide, p.smallVolumeFraction, anyHoleFraction).isFinite())
        throw unusable(args, 5, "makes the vessel too large for any screen");
    if (!Vessel(largestScreenSide, largestScreenSide, p.smallVolumeFraction, p.holeFraction).isFinite())
        throw unusable(args, 6, "makes the vessel too large for any screen");
    return p;
}

CommandLine::TelegraphParameters telegraphParameters(const std::vector<std::string>& args)
{
    CommandLine::TelegraphParameters p;
    p.particleRadius = toFloat(args, 2);
    // The number of other discs is 400 / radius: only a radius above 0 gives one.
    if (!(p.particleRadius > 0.0f))
        throw unusable(args, 2, "is not a radius above 0");
    p.speed = toFloat(args, 3);
    p.holeFraction = toFloat(args, 4);
    return p;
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
        switch (result.mode) {
        case 1:
        case 3:
            if (args.size() != gasArgumentCount)
                return result;
            result.gas = gasParameters(args);
            break;
        case 2:
            if (args.size() != telegraphArgumentCount)
                return result;
            result.telegraph = telegraphParameters(args);
            break;
        default:
            return result;
        }
        result.action = CommandLine::Action::Run;
    } catch (const UnusableArgument& e) {
        result.action = CommandLine::Action::Error;
        result.error = e.message;
    }
    return result;
}
