/*
 * Condenses the tick records of several runs into flow ratios over one window of ticks, and into a
 * mean square speed per tick. Each run adds one entry to every list of sums, so a run's numerator
 * and denominator share an index when ratioOfSums takes them.
 */
#include "GasFlow.h"

#include "CountingTick.h"

GasFlow measureGasFlow(const std::vector<GasRunResult>& runs, double interiorArea,
                       std::size_t fromTick, std::size_t untilTick)
{
    const double period = static_cast<double>(countingPeriod);
    std::vector<double> crossings, counted, density, outward, interior;
    for (const GasRunResult& r : runs) {
        double c = 0, n = 0, d = 0, o = 0, m = 0;
        // Crossings stored at a tick happened since the tick before, so the sum starts one past
        // fromTick.
        for (std::size_t i = fromTick + 1; i <= untilTick && i < r.smallCounts.size(); ++i) {
            c += static_cast<double>(r.outwardCrossings[i]);
            // Trapezoid rule in disc-frames: with 20 frames between ticks, counts of 100 and 90
            // add 1900.
            n += period * static_cast<double>(r.smallCounts[i - 1] + r.smallCounts[i]) / 2;
            d += period * static_cast<double>(r.interiorCounts[i - 1] + r.interiorCounts[i]) / 2 /
                 interiorArea;
            o += r.interiorOutwardSpeeds[i];
            m += static_cast<double>(r.interiorCounts[i]);
        }
        crossings.push_back(c);
        counted.push_back(n);
        density.push_back(d);
        outward.push_back(o);
        interior.push_back(m);
    }
    GasFlow flow;
    flow.rate = ratioOfSums(crossings, counted);
    flow.holeTimesSpeed = ratioOfSums(crossings, density);
    flow.room = ratioOfSums(counted, density);
    flow.outwardSpeed = ratioOfSums(outward, interior);
    return flow;
}

std::vector<double> smallMeanSquareSpeeds(const std::vector<GasRunResult>& runs)
{
    std::vector<double> means;
    if (runs.empty())
        return means;
    // The first run sets the number of ticks, so the others need at least as many.
    for (std::size_t i = 0; i < runs.front().smallCounts.size(); ++i) {
        double squares = 0, discs = 0;
        for (const GasRunResult& r : runs) {
            squares += r.smallSquareSpeeds[i];
            discs += static_cast<double>(r.smallCounts[i]);
        }
        means.push_back(discs > 0 ? squares / discs : 0);
    }
    return means;
}
