#pragma once

// The homogeneous Boltzmann equation for hard discs, solved by direct
// simulation (Bird's method on one cell): N velocities, collisions between
// random pairs accepted in proportion to their relative speed, each one a
// hard-disc collision with the impact parameter uniform across the
// diameter. Time is counted in collisions per disc (2 per accepted pair /
// N), which is how the program's own collisions are counted, so no rate
// enters. Velocities start as the speed demonstration's: both components
// uniform in [-u, u].
//
// With a `frameStep`, the same equation with the frame step's collision law
// instead: a pair moving |g| per frame relative to each other is seen only
// when a frame starts while they overlap and still approach (the entry point
// is a uniform share of a step before that frame), and is turned about the
// line of its centres at that moment, deeper than contact. A model of what
// the frame step changes, for the error budget.
#include <cstddef>
#include <cstdint>
#include <vector>

struct FrameStepLaw {
    double speed = 0;   // u, pixels per frame
    double radius = 0;  // pixels
};

struct BoltzmannCurve {
    std::vector<double> collisions;  // per disc: 0, step, 2 step, ...
    // <v^4> / <v^2>^2 at each, the mean over the runs, and each run's.
    std::vector<double> fourthMoments;
    std::vector<std::vector<double>> runs;
};

// `runs` runs of `discs` discs from `seed` (run k from seed + k), recorded
// every `step` collisions per disc up to `collisionsPerDisc`. A `frameStep`
// with a speed and radius above 0 takes the frame step's collision law.
BoltzmannCurve boltzmannRelaxation(std::size_t discs, std::size_t runs, double collisionsPerDisc,
                                   double step, std::uint32_t seed,
                                   FrameStepLaw frameStep = {});

// The mean curve without run `leftOut` (or with all of them when it is no run).
std::vector<double> meanWithout(const BoltzmannCurve& curve, std::size_t leftOut);

// The curve's values at the given collisions per disc, linear between its
// points (its last value beyond them).
std::vector<double> valuesAt(const BoltzmannCurve& curve, const std::vector<double>& values,
                             const std::vector<double>& collisions);
