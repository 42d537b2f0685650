#pragma once

#include "TelegraphBox.h"

// How often the telegraph's tracked disc changes sides. Lengths are pixels,
// speeds pixels per frame, rates per frame.

// The room on one side of the centre line for the centres of discs of
// radius r (the box is axis-aligned, so the overlap test's square reaches
// exactly r), and the hole width h - 2r.
struct HalfRoom {
    double halfArea;   // one half, with half of the passage
    double holeWidth;  // for the centres
};
HalfRoom telegraphRoom(const TelegraphBox& box, double radius);
// The escape rate from one half.
double switchingRate(const HalfRoom& room, double meanSpeed);
// The mean square speed of the telegraph's gas: the tracked disc at `speed`,
// the others with the start's law (2 v^2 / 3 each), shared out by collisions.
double telegraphMeanSquareSpeed(double speed, double otherCount);
// The switching rate with relaxed (Maxwell) speeds.
double telegraphSwitchingRate(const TelegraphBox& box, double radius, double speed);
