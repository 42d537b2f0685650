#pragma once

#include "EnsembleStatistics.h"
#include "GasRun.h"

#include <cstddef>
#include <vector>

// What the runs measure of the flow through the hole between two counting
// ticks, everything per frame and in pixels. The decay rate is the flow out
// per counted disc; it is the product of two measured parts, the hole times
// the outward speed (the flow per unit of density in the interior) and the
// inverse of the room (the counted discs per unit of that density). Their
// ratio to the outward speed of the interior's discs is the width of the hole
// as the gas passes it.
struct GasFlow {
    Ratio rate;             // net crossings of the partition line per counted disc
    Ratio holeTimesSpeed;   // net crossings per unit of interior density, px^2
    Ratio room;             // counted discs per unit of interior density, px^2
    Ratio outwardSpeed;     // mean positive speed of the interior's discs along the
                            // partition's normal
    double passingWidth() const
    {
        return outwardSpeed.value > 0 ? holeTimesSpeed.value / outwardSpeed.value : 0;
    }
};

GasFlow measureGasFlow(const std::vector<GasRunResult>& runs, double interiorArea,
                       std::size_t fromTick, std::size_t untilTick);

// The mean square speed of the counted discs at each tick, over all runs
// (their squared speeds summed over the runs, divided by their number).
std::vector<double> smallMeanSquareSpeeds(const std::vector<GasRunResult>& runs);
