#pragma once

#include "CommandLine.h"
#include "CountingTick.h"
#include "FrameStep.h"
#include "PartitionGauge.h"
#include "RandomStart.h"
#include "Vessel.h"

#include <algorithm>
#include <cmath>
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

// Whether the discs of a run meet one another. Alone, each disc moves as if
// it were the only one in the vessel (no pair collisions): what is left is
// what the vessel and the frame step do.
enum class Encounters { Collide, Alone };

// What one run of the decay or arrival demonstration shows, tick by tick
// (at frames 0, 20, 40, ...), and what it measures beside the count.
struct GasRunResult {
    std::vector<std::uint64_t> counts;  // the mode's counted value
    float fittedCoefficient = notFitted;
    float fittedError = 0;  // the standard error the window shows with it
    std::optional<float> deviationTime;  // seconds, when the window reports it

    std::size_t startOverlaps = 0;              // pairs of discs that overlap at the start
    std::vector<std::uint64_t> smallCounts;     // centres that count as in the small volume
    std::vector<double> smallSquareSpeeds;      // their squared speeds summed, (px/frame)^2
    std::vector<std::uint64_t> interiorCounts;  // centres in the gauge's interior
    std::vector<double> interiorOutwardSpeeds;  // their speeds along the partition's
                                                // normal, the positive ones summed, px/frame
    std::vector<std::int64_t> outwardCrossings; // of the partition line, less the inward
                                                // ones, since the tick before
    std::vector<std::uint64_t> turnedDiscs;     // discs a collision turned since the tick
                                                // before (a collision turns two)
    std::size_t leftVessel = 0;                 // discs outside the vessel at the end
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

namespace gasRun {

inline double squaredSpeed(const Particle& p)
{
    return double(p.velocity.x) * p.velocity.x + double(p.velocity.y) * p.velocity.y;
}

// The pairs of discs closer than the sum of their radii.
inline std::size_t overlappingPairs(const std::vector<Particle>& particles)
{
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < particles.size(); ++i)
        for (std::size_t j = i + 1; j < particles.size(); ++j) {
            const sf::Vector2f d = particles[i].centre() - particles[j].centre();
            const double reach = double(particles[i].radius()) + particles[j].radius();
            if (double(d.x) * d.x + double(d.y) * d.y < reach * reach)
                ++pairs;
        }
    return pairs;
}

// What a tick measures beside the count.
inline void measureTick(const std::vector<Particle>& particles, const Vessel& vessel,
                        const PartitionGauge& gauge, GasRunResult& result)
{
    std::uint64_t small = 0, interior = 0;
    double squares = 0, outward = 0;
    const double invSqrt2 = 1 / std::sqrt(2.0);
    for (const Particle& p : particles) {
        if (gauge.inInterior(p.centre())) {
            ++interior;
            outward += std::max(0.0, (double(p.velocity.x) + p.velocity.y) * invSqrt2);
        }
        if (vessel.inSmallVolume(p.centre())) {
            ++small;
            squares += squaredSpeed(p);
        }
    }
    result.smallCounts.push_back(small);
    result.smallSquareSpeeds.push_back(squares);
    result.interiorCounts.push_back(interior);
    result.interiorOutwardSpeeds.push_back(outward);
}

}  // namespace gasRun

// One run without a window: the vessel, the random start from `seed`, the
// frame step, and at every counting tick the mode's own count, fit and
// deviation test, as the window thread does them. Counts at frames 0, 20, ...
// up to and including `frames`.
template <class Mode>
GasRunResult runGas(const ParameterValues& p, ScreenSize screen, std::size_t frameRate,
                    std::uint64_t frames, std::uint32_t seed,
                    Encounters encounters = Encounters::Collide)
{
    Vessel vessel(screen.width, screen.height, p.smallVolumeFraction, p.holeFraction);
    const PartitionGauge gauge(vessel);
    std::mt19937 engine(seed);
    std::vector<Particle> particles = randomStart(vessel, p.particleCount, p.particleRadius,
                                                  p.speed, sf::Color::Blue, engine);
    CountingState state;
    state.lastCount = Mode::initialLastCount(p.particleCount);
    DiscardingStream nowhere;
    std::mutex unshared;  // no plot refresher reads this run

    GasRunResult result;
    result.startOverlaps = gasRun::overlappingPairs(particles);
    std::vector<bool> wasInside;  // on the small volume's side of the partition line
    std::int64_t crossings = 0;
    std::uint64_t turned = 0;
    std::vector<sf::Vector2f> velocities;  // before the collision pass
    for (const Particle& q : particles)
        wasInside.push_back(gauge.depth(q.centre()) >= 0);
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
            gasRun::measureTick(particles, vessel, gauge, result);
            result.outwardCrossings.push_back(crossings);
            crossings = 0;
            result.turnedDiscs.push_back(turned);
            turned = 0;
        }
        if (frame == frames)
            break;
        // The frame step's passes (stepGas), the collision pass watched for
        // the discs it turns; discs alone skip it.
        if (encounters == Encounters::Collide) {
            velocities.clear();
            for (const Particle& q : particles)
                velocities.push_back(q.velocity);
            collidePairs(particles);
            for (std::size_t i = 0; i < particles.size(); ++i)
                turned += particles[i].velocity != velocities[i] ? 1 : 0;
        }
        reflectFromVessel(particles, vessel);
        moveAll(particles);
        for (std::size_t i = 0; i < particles.size(); ++i) {
            const sf::Vector2f c = particles[i].centre();
            const bool inside = gauge.depth(c) >= 0;
            if (inside != wasInside[i] && gauge.facesHole(c))
                crossings += inside ? -1 : 1;
            wasInside[i] = inside;
        }
    }
    result.fittedCoefficient = state.fittedCoefficient;
    result.fittedError = state.fittedError;
    result.leftVessel = vessel.countOutside(particles);
    return result;
}
