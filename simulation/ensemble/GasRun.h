#pragma once

#include "CommandLine.h"
#include "CountingTick.h"
#include "FrameStep.h"
#include "RandomStart.h"
#include "Vessel.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <ostream>
#include <random>
#include <streambuf>
#include <vector>

// The screen a run is laid out for (the window takes the desktop's size).
struct ScreenSize {
    unsigned width = 1920;
    unsigned height = 1080;
};

// What one run of the decay or arrival demonstration shows, tick by tick.
struct GasRunResult {
    std::vector<std::uint64_t> counts;  // the mode's counted value at frames 0, 20, 40, ...
    float fittedCoefficient = notFitted;
    std::optional<float> deviationTime;  // seconds, when the window reports it
};

// A stream that takes everything and keeps nothing: the deviation's
// diagnostic line has nowhere to go without a window.
class DiscardingStream : public std::ostream {
public:
    DiscardingStream() : std::ostream(&sink) {}

private:
    struct Sink : std::streambuf {
        int overflow(int c) override { return c; }
    } sink;
};

// One run without a window: the vessel, the random start from `seed`, the
// frame step, and at every counting tick the mode's own count, fit and
// deviation test, as the window thread does them. Counts at frames 0, 20, ...
// up to and including `frames`.
template <class Mode>
GasRunResult runGas(const ParameterValues& p, ScreenSize screen, std::size_t frameRate,
                    std::uint64_t frames, std::uint32_t seed)
{
    Vessel vessel(screen.width, screen.height, p.smallVolumeFraction, p.holeFraction);
    std::mt19937 engine(seed);
    std::vector<Particle> particles = randomStart(vessel, p.particleCount, p.particleRadius,
                                                  p.speed, sf::Color::Blue, engine);
    CountingState state;
    state.lastCount = Mode::initialLastCount(p.particleCount);
    DiscardingStream nowhere;
    std::mutex unshared;  // no plot refresher reads this run

    GasRunResult result;
    for (std::uint64_t frame = 0;; ++frame) {
        if (frame % countingPeriod == 0) {
            const TickValues v = countingTick<Mode>(
                state, frame, frameRate, p.particleCount, vessel.countInSmallVolume(particles),
                unshared, nowhere,
                [&result](float, std::optional<std::uint64_t>, std::uint64_t value) {
                    result.counts.push_back(value);
                });
            if (state.deviationShown && !result.deviationTime)
                result.deviationTime = v.time();
        }
        if (frame == frames)
            break;
        stepGas(particles, vessel);
    }
    result.fittedCoefficient = state.fittedCoefficient;
    return result;
}
