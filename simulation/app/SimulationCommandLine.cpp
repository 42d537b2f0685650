#include "SimulationCommandLine.h"

#include "Vessel.h"
#include "VesselFill.h"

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

constexpr const char* vesselTooLarge = "makes the vessel too large for any screen";

CommandLine refused(CommandLine result, const std::vector<std::string>& arguments,
                    std::size_t position, const char* why = vesselTooLarge)
{
    result.action = CommandLine::Action::Error;
    result.demonstration = nullptr;
    result.error = unusableArgumentMessage(arguments, position, why);
    return result;
}

// Discs that fill the whole vessel: a radius at which they cannot start
// apart even on the largest screen. (On the screen the program finds, it
// checks again once it knows its height.)
bool startApartSomewhere(const Demonstration& d, const ParameterValues& v)
{
    return d.fitCheck != FitCheck::WholeVessel ||
           discsStartApart(v.particleCount, v.particleRadius, largestScreenSide,
                           vesselSmallVolume(d, v.smallVolumeFraction));
}

}  // namespace

CommandLine parseSimulationCommandLine(const std::vector<std::string>& arguments)
{
    const CommandLine result = parseCommandLine(arguments);
    if (result.action != CommandLine::Action::Run)
        return result;
    const Demonstration& d = *result.demonstration;
    const std::size_t smallVolume = argumentPosition(d, Parameter::SmallVolume);
    const ParameterValues& v = result.values;
    if (smallVolume != 0) {
        if (!vesselIsFinite(v.smallVolumeFraction, anyHoleFraction))
            return refused(result, arguments, smallVolume);
        if (!vesselIsFinite(v.smallVolumeFraction, v.holeFraction))
            return refused(result, arguments, argumentPosition(d, Parameter::Hole));
    }
    if (!startApartSomewhere(d, v))
        return refused(result, arguments, argumentPosition(d, Parameter::Radius),
                       "leaves the discs no room to start apart on any screen");
    return result;
}
