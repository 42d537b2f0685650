/*
 * Describes the small volume, a square standing at 45 degrees, by x + y across the partition and x
 * - y along it, which turns its slanted boundaries into plain ranges. The constructor derives
 * these ranges once from the vessel, and the queries compare a centre's sum and difference with
 * them.
 */
#include "PartitionGauge.h"

#include <algorithm>
#include <cmath>

namespace {
const double sqrt2 = std::sqrt(2.0);
}

PartitionGauge::PartitionGauge(const Vessel& vessel)
{
    const double x0 = vessel.marginX, y0 = vessel.marginY, a = vessel.smallVolumeSide;
    const double t = vessel.wallThickness;
    const double s1 = x0 + y0 + a / sqrt2;
    const double s2 = s1 + sqrt2 * a;
    const double d1 = x0 - y0 - a / sqrt2;
    const double d2 = x0 - y0 + a / sqrt2;
    partitionSum_ = static_cast<float>(s2);
    // The hole lies in the middle of the partition, whose middle has x - y
    // midway between the two side lines.
    const double halfHole = vessel.holeWidth / 2 + 2 * t;
    // With a hole of 40 and walls of 5, halfHole is 30 and x - y may reach about 42.4 to either
    // side.
    holeDifferenceMin_ = static_cast<float>((d1 + d2) / 2 - sqrt2 * halfHole);
    holeDifferenceMax_ = static_cast<float>((d1 + d2) / 2 + sqrt2 * halfHole);
    // Perpendicular distances become sqrt 2 times as much in x + y and x - y.
    const double side = sqrt2 * (2 * t + sideClearance);
    const double partition = sqrt2 * (2 * t + partitionClearance);
    interior_ = {static_cast<float>(s1 + side), static_cast<float>(s2 - partition),
                 static_cast<float>(d1 + side), static_cast<float>(d2 - side)};
    const double sumSpan = std::max(0.0, double(interior_.sumMax) - interior_.sumMin);
    const double differenceSpan =
        std::max(0.0, double(interior_.differenceMax) - interior_.differenceMin);
    // One square pixel covers two units of area in x + y and x - y, hence the half.
    interiorArea_ = sumSpan * differenceSpan / 2;
}

float PartitionGauge::depth(sf::Vector2f centre) const
{
    return static_cast<float>((partitionSum_ - (double(centre.x) + centre.y)) / sqrt2);
}

bool PartitionGauge::inInterior(sf::Vector2f c) const
{
    const float sum = c.x + c.y, difference = c.x - c.y;
    return interior_.sumMin <= sum && sum <= interior_.sumMax &&
           interior_.differenceMin <= difference && difference <= interior_.differenceMax;
}

bool PartitionGauge::facesHole(sf::Vector2f c) const
{
    const float difference = c.x - c.y;
    // This tests the position along the partition alone; the distance from it is for depth to
    // tell.
    return holeDifferenceMin_ <= difference && difference <= holeDifferenceMax_;
}
