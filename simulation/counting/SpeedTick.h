#pragma once

#include "CountingTick.h"
#include "DemonstrationTable.h"
#include "Particle.h"
#include "SpeedDistribution.h"
#include "Vessel.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

// The speed demonstration ("Распределение скоростей"): the discs fill the
// whole vessel with the start's square velocities, and collisions turn their
// speeds into Maxwell's law. What it counts needs no window: the window
// thread and the ensemble runner both tick through speedTick.

// Its number in the demonstration table.
inline constexpr int speedDemonstrationNumber = demonstrationOf(RunKind::Speed).number;

// Its vessel, as its row of the table fixes it.
inline constexpr float speedVesselSmallVolume = static_cast<float>(
    demonstration(speedDemonstrationNumber).fixedValue(Parameter::SmallVolume));
inline constexpr float speedVesselHole =
    static_cast<float>(demonstration(speedDemonstrationNumber).fixedValue(Parameter::Hole));

// The histogram's bins, from 0 to three root mean square speeds (beyond
// which Maxwell's law leaves one disc in 8000, e^-9).
inline constexpr std::size_t speedBinCount = 25;
inline constexpr double speedRangeInRms = 3.0;

// What the demonstration knows from its start on. Speeds are in pixels per
// second, times in seconds of animation time.
struct SpeedState {
    std::size_t frameRate = 30;
    std::size_t particleCount = 0;
    double meanSquareSpeed = 0;    // of the gas; the collisions keep it
    double speedMax = 0;           // the histogram's end
    double meanFreeTime = 0;       // kinetic theory's, for these discs in this vessel
    double agreementDistance = 0;  // the 1 % critical value for these discs
    bool tooFewToTest = false;     // fewer than leastTestedSpeedCount discs: no agreement time
    SpeedHistogram start;
    SpeedHistogram now;                  // at the latest counting tick
    double distance = 0;                 // from Maxwell's law, at the latest tick
    std::optional<float> agreementTime;  // the first tick whose distance is below the critical value
    std::optional<double> agreementCollisions;  // collisions per disc by then

    // The collisions the program itself makes: the caller adds the pairs
    // each frame step turns; a tick reads the sum.
    std::uint64_t pairsTurned = 0;
    double collisionsPerDisc = 0;  // 2 pairs / N, at the latest tick
    // Seconds between one disc's collisions, the time so far over the
    // collisions per disc so far; infinite before the first collision.
    double collisionTime = std::numeric_limits<double>::infinity();
};

// The state at the start, before the first tick.
SpeedState speedState(const Vessel& vessel, const std::vector<Particle>& particles,
                      float particleRadius, std::size_t frameRate);

// A counting tick: the speeds' histogram and their distance from Maxwell's
// law, the collisions per disc and the time between them from the pairs
// turned so far; at the first tick whose distance is below the critical
// value, the agreement time and the collisions per disc by then (never for
// too few discs to test, or discs that stand still). Returns true at that
// tick.
bool speedTick(SpeedState& state, std::uint64_t frameCounter,
               const std::vector<Particle>& particles);

// The speeds in pixels per second.
std::vector<double> speedsPerSecond(const std::vector<Particle>& particles,
                                    std::size_t frameRate);
