#pragma once

#include "Demonstration.h"
#include "Pi.h"

#include <cmath>
#include <cstddef>

// Whether discs can start apart in the whole vessel (both volumes), on a
// screen of some height: the speed demonstration's fit check. The launcher
// lowers the radius where they cannot; the simulation program refuses such
// a radius. Lengths are pixels.

// The large volume's side, in screen heights (the vessel's drawing uses it).
inline constexpr float largeVolumeSideInHeights = 0.8f;

// The area of the vessel as drawn: the large square less the corner that
// the small square (its side a fraction of the height, turned by 45
// degrees) cuts off beyond its upper-left side, a triangle of area a^2 / 4.
constexpr double vesselArea(double screenHeight, double smallVolumeFraction)
{
    const double large = largeVolumeSideInHeights * screenHeight;
    const double small = smallVolumeFraction * screenHeight;
    return large * large - small * small / 4;
}

// The share of the vessel's area the discs may cover. Discs dropped one by
// one at random places free of the earlier ones run out of places at a
// cover of 0.547 (random sequential addition); beyond that no random start
// can set them apart, and a denser packing would have to be built as a
// crystal. Half the drawn area, of which the walls take about 5 %, stays
// below it.
inline constexpr double fillableShare = 0.5;

// Whether `count` discs of radius `radius` cover at most that share.
constexpr bool discsStartApart(std::size_t count, double radius, double screenHeight,
                               double smallVolumeFraction)
{
    return static_cast<double>(count) * theoryConstants::pi * radius * radius <=
           fillableShare * vesselArea(screenHeight, smallVolumeFraction);
}

// The small volume of a demonstration's vessel: its argument where the row
// takes one (`given`), otherwise the value the row fixes.
inline double vesselSmallVolume(const Demonstration& d, double given)
{
    return d.argumentFor(Parameter::SmallVolume) ? given : d.fixedValue(Parameter::SmallVolume);
}

// The largest radius at which they do (infinite for no discs).
inline double largestStartingRadius(std::size_t count, double screenHeight,
                                    double smallVolumeFraction)
{
    return std::sqrt(fillableShare * vesselArea(screenHeight, smallVolumeFraction) /
                     (theoryConstants::pi * static_cast<double>(count)));
}
