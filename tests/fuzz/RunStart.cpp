/*
 * Builds the discs a command line's run would start with and steps two copies of them, one by the
 * program's step and one by the literal loops, until they differ or framesRun frames are done.
 * brokenRunStart looks up the start check by the demonstration's row. The check makes its vessel
 * or box and its discs from a fixed seed; the gas kinds share one stepping loop, while the
 * telegraph has its own. The text returned is the first problem found, or "" for none.
 */
#include "RunStart.h"

#include "DemonstrationTable.h"
#include "FluctuationMode.h"
#include "FrameStep.h"
#include "LiteralFrameStep.h"
#include "RandomStart.h"
#include "SpeedTick.h"
#include "TelegraphBox.h"
#include "TelegraphSide.h"
#include "TelegraphStep.h"
#include "Vessel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace fuzz {

namespace {

constexpr unsigned screenWidth = 1920;
constexpr unsigned screenHeight = 1080;
// A fixed seed and screen leave the command line as the only input that varies, so a failing one
// fails again when replayed.
constexpr std::mt19937::result_type fixedSeed = 2024;
const sf::Color discColour{0, 0, 255, 255};

// Equal to the bit, or both not a number (whose bits the arithmetic may choose).
bool same(float a, float b)
{
    // The bytes tell 0.0 from -0.0, which == takes as equal. The isnan test is needed because two
    // NaNs can differ in their bits.
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

bool same(const Particle& a, const Particle& b)
{
    return same(a.velocity.x, b.velocity.x) && same(a.velocity.y, b.velocity.y) &&
           same(a.centre().x, b.centre().x) && same(a.centre().y, b.centre().y);
}

std::string differenceAfter(const std::vector<Particle>& fast,
                            const std::vector<Particle>& literal, int frame)
{
    // Index i is the same disc in both, as one vector began as a copy of the other; literal must
    // be at least as long as fast.
    for (std::size_t i = 0; i < fast.size(); ++i)
        if (!same(fast[i], literal[i]))
            return "disc " + std::to_string(i) + " differs from the literal loops after frame " +
                   std::to_string(frame);
    return "";
}

// The discs of a start in `vessel` stepped against the literal loops.
std::string brokenVesselRun(const Vessel& vessel, std::vector<Particle> fast)
{
    std::vector<Particle> literal = fast;
    for (int frame = 0; frame < framesRun; ++frame) {
        // Counted before the step, so the start itself is checked too.
        if (vessel.countInSmallVolume(fast) > fast.size())
            return "more discs in the small volume than in the vessel";
        stepGas(fast, vessel);
        literalStepGas(literal, vessel);
        const std::string difference = differenceAfter(fast, literal, frame);
        if (!difference.empty())
            return difference;
    }
    return "";
}

std::string brokenGasStart(const ParameterValues& gas)
{
    std::mt19937 engine(fixedSeed);
    const Vessel vessel(screenWidth, screenHeight, gas.smallVolumeFraction, gas.holeFraction);
    // A run's count can be as high as the largest int; the cap bounds the memory and time one
    // input takes.
    return brokenVesselRun(vessel, randomStart(vessel, std::min(gas.particleCount, mostDiscs),
                                               gas.particleRadius, gas.speed, discColour,
                                               engine));
}

// The speed demonstration fills its own vessel.
std::string brokenFillStart(const ParameterValues& gas)
{
    std::mt19937 engine(fixedSeed);
    const Vessel vessel(screenWidth, screenHeight, speedVesselSmallVolume, speedVesselHole);
    return brokenVesselRun(vessel, randomFill(vessel, std::min(gas.particleCount, mostDiscs),
                                              gas.particleRadius, gas.speed, discColour,
                                              engine));
}

// The fluctuation demonstration spreads its discs over its vessel without overlaps.
std::string brokenSpreadStart(const ParameterValues& gas)
{
    std::mt19937 engine(fixedSeed);
    const Vessel vessel(screenWidth, screenHeight, gas.smallVolumeFraction, gas.holeFraction);
    return brokenVesselRun(vessel, fluctuation::spreadStart(
                                       vessel, std::min(gas.particleCount, mostDiscs),
                                       gas.particleRadius, gas.speed, discColour, engine));
}

std::string brokenTelegraphStart(const ParameterValues& telegraph)
{
    // The number of others follows from the radius, so it is not capped as a gas count is: a small
    // radius asks for many discs. Such a start is skipped and counts as unbroken.
    if (otherParticleCount(telegraph.particleRadius) > mostDiscs)
        return "";
    std::mt19937 engine(fixedSeed);
    const TelegraphBox box(screenWidth, screenHeight, telegraph.holeFraction, engine);
    Particle tracked =
        trackedStart(box, telegraph.particleRadius, telegraph.speed, discColour, engine);
    std::vector<Particle> others =
        otherStart(box, telegraph.particleRadius, telegraph.speed, discColour, engine);
    Particle literalTracked = tracked;
    std::vector<Particle> literalOthers = others;
    int side = startSide(tracked.centre().x, box.centreLine);
    for (int frame = 0; frame < framesRun; ++frame) {
        // The side of the frame before is passed back in, so startSide has to give the first one
        // ahead of the loop.
        side = signalSide(tracked.centre().x, box.centreLine, side);
        if (side != leftSide && side != rightSide)
            return "a side that is neither left nor right";
        stepTelegraph(tracked, others, box);
        literalStepTelegraph(literalTracked, literalOthers, box);
        if (!same(tracked, literalTracked))
            return "the tracked particle differs from the literal loops after frame " +
                   std::to_string(frame);
        const std::string difference = differenceAfter(others, literalOthers, frame);
        if (!difference.empty())
            return difference;
    }
    return "";
}

// The start of each kind of run (see runsOfTheTable): a row of a kind
// missing here does not compile.
using RunStartCheck = std::string (*)(const ParameterValues&);
constexpr RunStartCheck startOf(RunKind kind)
{
    switch (kind) {
    case RunKind::Decay:
    case RunKind::Arrival:
        return brokenGasStart;
    case RunKind::Telegraph:
        return brokenTelegraphStart;
    case RunKind::Speed:
        return brokenFillStart;
    case RunKind::Fluctuation:
        return brokenSpreadStart;
    }
    // The table below is constexpr, so reaching this throw while it is built is a compile error,
    // not an exception at run time.
    throw "the fuzzer starts no run of this kind";
}
constexpr auto starts = runsOfTheTable(startOf);

}  // namespace

std::string brokenRunStart(const CommandLine& commandLine)
{
    if (commandLine.action != CommandLine::Action::Run)
        return "";
    // The demonstration must be set for a run; it is dereferenced only after the action test
    // above.
    return starts[rowOf(*commandLine.demonstration)](commandLine.values);
}

}  // namespace fuzz
