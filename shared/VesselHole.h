#pragma once

#include "Demonstration.h"

// The hole in the partition of the vessel (the decay's, the arrivals', the
// speeds' and the fluctuations'), and the discs it lets through. Sizes are
// fractions of the height the vessel is drawn for (VesselHeight.h); a
// radius is in pixels.

// The thickness of one face of the vessel's walls.
inline constexpr double vesselWallOfHeight = 0.01;

// The narrowest hole through which discs of radius `radius` leave the small
// volume at a rate the class sees. A disc's centre passes only where it
// stays a radius away from both ends of the hole, so a hole no wider than a
// disc (2r) lets none through; and the frame step turns back a disc that
// reaches an end of the hole while it is still within the partition's face,
// which takes about one face (d) more (docs/physics.md, "the passing
// width"). Measured with single discs of radius 3 (H = 1080, speed 5): a
// hole of 2r + 0.05 px passes none, 2r + 6 px passes 0.5 to 1.2 px of its
// width, 2r + d (16.8 px) 3 to 4.4 px, a tenth of what the default hole
// (54 px) passes. Narrower, nothing leaves in a minute.
inline double leastPassingHole(double radius, double vesselHeight)
{
    return 2 * radius / vesselHeight + vesselWallOfHeight;
}

// Whether a demonstration's discs leave through that hole at a width the
// teacher chooses: it takes the hole as an argument and is checked in the
// vessel (its fit check is of the vessel; the telegraph's box has a
// partition of its own and says itself when it is closed).
constexpr bool takesVesselHole(const Demonstration& d)
{
    return d.fitCheck != FitCheck::None && d.argumentFor(Parameter::Hole) != nullptr;
}
