#pragma once

#include <cstddef>
#include <cstdint>

// The demonstrations run at 30 frames per second.
inline constexpr std::size_t frameRate = 30;

// Seconds of animation time: frames simulated so far over frames per second,
// both taken in single precision before the division. It stands still while
// the animation is paused.
inline float animationTime(std::uint64_t frameCounter, std::size_t frameRate)
{
    return static_cast<float>(frameCounter) / static_cast<float>(frameRate);
}
