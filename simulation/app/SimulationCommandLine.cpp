#include "SimulationCommandLine.h"

#include "Vessel.h"

namespace {

// The largest screen side the window draws on (the drawing canvas), in
// pixels: the vessel's fractions are checked against it.
constexpr unsigned largestScreenSide = 16384;
constexpr float anyHoleFraction = 0.0f;

bool vesselIsFinite(float smallVolumeFraction, float holeFraction)
{
    return Vessel(largestScreenSide, largestScreenSide, smallVolumeFraction, holeFraction)
        .isFinite();
}

CommandLine refused(CommandLine result, const std::vector<std::string>& arguments,
                    std::size_t position)
{
    result.action = CommandLine::Action::Error;
    result.demonstration = nullptr;
    result.error =
        unusableArgumentMessage(arguments, position, "makes the vessel too large for any screen");
    return result;
}

}  // namespace

CommandLine parseSimulationCommandLine(const std::vector<std::string>& arguments)
{
    const CommandLine result = parseCommandLine(arguments);
    if (result.action != CommandLine::Action::Run)
        return result;
    const Demonstration& d = *result.demonstration;
    const std::size_t smallVolume = argumentPosition(d, Parameter::SmallVolume);
    if (smallVolume == 0)
        return result;  // not in the vessel
    const ParameterValues& v = result.values;
    if (!vesselIsFinite(v.smallVolumeFraction, anyHoleFraction))
        return refused(result, arguments, smallVolume);
    if (!vesselIsFinite(v.smallVolumeFraction, v.holeFraction))
        return refused(result, arguments, argumentPosition(d, Parameter::Hole));
    return result;
}
