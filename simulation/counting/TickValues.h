#pragma once

#include "AnimationTime.h"

#include <cstddef>
#include <cstdint>

// The value of a fitted coefficient that has not been fitted yet; the
// theoretical curve is left out of the plot until it has.
inline constexpr float notFitted = -1.0f;

// What a counting tick knows when it fits and tests: the frame, the frame
// rate, the number of particles N and the value counted at this tick
// (small-volume count in the decay demonstration, large-volume count in the
// arrival demonstration).
struct TickValues {
    std::uint64_t frameCounter;
    std::size_t frameRate;
    std::size_t particleCount;
    std::uint64_t counted;
    float lastCount;  // the value recorded at the previous tick

    float time() const { return animationTime(frameCounter, frameRate); }
};
