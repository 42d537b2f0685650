#pragma once

#include <cstdint>

// The side of the partition's centre line on which the tracked particle of
// mode 2 is: +1 for the left half, -1 for the right half.
inline constexpr int leftSide = 1;
inline constexpr int rightSide = -1;

// Frames between the signal's ticks, at which the side is recorded.
inline constexpr std::uint64_t signalPeriod = 10;

// Side at a signal tick: the centre x is truncated toward zero to a whole
// pixel first; a centre exactly on the line, or one that is not a number,
// keeps the last recorded side.
int signalSide(float centreX, float centreLine, int lastSide);

// Side when the window thread starts: the untruncated centre x, and a centre
// exactly on the line counts as left.
int startSide(float centreX, float centreLine);
