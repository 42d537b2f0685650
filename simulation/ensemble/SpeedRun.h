#pragma once

#include "CommandLine.h"
#include "GasRun.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// What one run of the speed demonstration shows, tick by tick.
struct SpeedRunResult {
    std::vector<double> distances;      // from Maxwell's law, at frames 0, 20, 40, ...
    std::vector<double> fourthMoments;  // <v^4> / <v^2>^2 at the same ticks
    std::vector<double> collisionsPerDisc;  // the program's, 2 pairs turned / N, at the same ticks
    std::optional<float> agreementTime;  // seconds, when the window reports it
    std::optional<double> agreementCollisions;  // collisions per disc by then
    double meanFreeTime = 0;             // seconds, kinetic theory's for this start
    double collisionTime = 0;  // seconds between one disc's collisions in the program, whole run
    double relativeStep = 0;   // px per frame: the mean of |v_i - v_j| over all pairs at the end
    std::size_t leftVessel = 0;          // discs outside the vessel at the end
};

// One run without a window: the vessel of the speed demonstration, the
// filling start from `seed`, the frame step, and at every counting tick the
// window's own speed tick. Ticks at frames 0, 20, ... up to and including
// `frames`.
SpeedRunResult runSpeed(const ParameterValues& p, ScreenSize screen, std::size_t frameRate,
                        std::uint64_t frames, std::uint32_t seed);

// The mean relative speed of two discs, |v_i - v_j| over all pairs: the
// relative step per frame for velocities in pixels per frame. 0 for fewer
// than two discs.
double meanRelativeSpeed(const std::vector<Particle>& particles);

// The time at which a quantity that relaxes towards `target` has first come
// within 1/e of its distance at the first tick: the relaxation time. Between
// two ticks the distance is taken to fall exponentially. -1 when it never
// does, or starts at the target.
double relaxationTime(const std::vector<double>& times, const std::vector<double>& values,
                      double target);

// The relaxation time of the runs' mean fourth moment ratio, and its
// standard error by the jackknife over runs (each run left out in turn);
// likewise the relaxation in collisions per disc, the same 1/e point taken
// on the runs' mean collisions per disc instead of the time.
struct RelaxationEstimate {
    double time = -1;
    double standardError = 0;
    double collisions = -1;  // per disc
    double collisionsError = 0;
};
RelaxationEstimate fourthMomentRelaxation(const std::vector<SpeedRunResult>& runs,
                                          const std::vector<double>& times, double target);
