#include "VesselRoom.h"

#include "PolygonClip.h"
#include "TheoryConstants.h"

#include <algorithm>
#include <cmath>

using theoryConstants::pi;
using theoryConstants::sqrt2;

namespace {

using convex::Polygon;

// Coordinates u, v from the large volume's top-left corner C. The small
// square is the diamond |u - c| + |v - c| <= 2c, c = a / (2 sqrt 2): its
// upper-left side is u + v = 0, the partition u + v = 4c, the lower-left
// side u - v = -2c, the upper-right side u - v = 2c.

// Inside the large volume's walls (2t thick); the small square, widened by
// the reach from its outer faces, is taken off this.
Polygon largeRoom(const Vessel& vessel, const Reach& reach)
{
    const double t = vessel.wallThickness, L = vessel.largeVolumeSide;
    const double inset = 2 * t + reach.axisFaces;
    return convex::box(inset, inset, L - inset, L - inset);
}

// The part of a region within the small square widened by the reach: an
// octagon (the turned faces keep a centre back by the diagonal reach, the
// corners by the axis reach).
Polygon insideWidenedSquare(const Polygon& region, const Vessel& vessel, const Reach& reach)
{
    const double c = vessel.smallVolumeSide / (2 * sqrt2);
    const double diagonal = 2 * c + sqrt2 * reach.diagonalFaces;
    const double axis = 2 * c + reach.axisFaces;
    Polygon p = region;
    for (const double su : {1.0, -1.0})
        for (const double sv : {1.0, -1.0})
            p = convex::clip(p, su, sv, diagonal + su * c + sv * c);
    p = convex::clip(p, 1, 0, axis + c);
    p = convex::clip(p, -1, 0, axis - c);
    p = convex::clip(p, 0, 1, axis + c);
    p = convex::clip(p, 0, -1, axis - c);
    return p;
}

// The membership region of the small volume: t inside three side lines, t
// beyond the partition line.
Polygon membership(const Polygon& region, const Vessel& vessel)
{
    const double c = vessel.smallVolumeSide / (2 * sqrt2);
    const double t = vessel.wallThickness;
    Polygon p = convex::clip(region, -1, -1, -sqrt2 * t);
    p = convex::clip(p, 1, 1, 4 * c + sqrt2 * t);
    p = convex::clip(p, -1, 1, 2 * c - sqrt2 * t);
    return convex::clip(p, 1, -1, 2 * c - sqrt2 * t);
}

double squared(double x)
{
    return x > 0 ? x * x : 0;
}

}  // namespace

Reach discReach(double radius)
{
    return {radius, radius, radius};
}

Reach boundingSquareReach(double radius)
{
    return {radius, sqrt2 * radius, sqrt2 * radius};
}

Reach withStepSlack(const Reach& reach, const Reach& slack)
{
    return {reach.axisFaces - slack.axisFaces, reach.diagonalFaces - slack.diagonalFaces,
            reach.holeEnds};
}

Reach squareStartStepSlack(double maxSpeed)
{
    return {maxSpeed / 4, maxSpeed / (3 * sqrt2), 0};
}

Reach relaxedStepSlack(double maxSpeed)
{
    const double slack = maxSpeed / std::sqrt(6 * pi);
    return {slack, slack, 0};
}

VesselRoom drawnRoom(const Vessel& vessel)
{
    const double a = vessel.smallVolumeSide;
    const double L = vessel.largeVolumeSide;
    VesselRoom room;
    room.smallArea = a * a;
    room.passageArea = 0;
    room.largeArea = L * L - a * a / 2;
    room.countedArea = room.smallArea;
    room.holeWidth = vessel.holeWidth;
    return room;
}

VesselRoom vesselRoom(const Vessel& vessel, const Reach& reach)
{
    const double a = vessel.smallVolumeSide, t = vessel.wallThickness;
    VesselRoom room;
    room.holeWidth = std::max(0.0, vessel.holeWidth - 2 * reach.holeEnds);
    room.smallArea = squared(a - 4 * t - 2 * reach.diagonalFaces);

    // The passage: across the partition's two faces, from the reach inside
    // them to the reach beyond the partition line.
    const double passageDepth = 2 * t + 2 * reach.diagonalFaces;
    room.passageArea = room.holeWidth * passageDepth;
    const double countedDepth = 2 * t + reach.diagonalFaces + std::min(reach.diagonalFaces, t);
    const double countedPassage = room.holeWidth * countedDepth;

    const Polygon large = largeRoom(vessel, reach);
    const Polygon largeCounted = membership(large, vessel);
    room.largeArea = convex::area(large) - convex::area(insideWidenedSquare(large, vessel, reach));
    room.countedArea = room.smallArea + countedPassage + convex::area(largeCounted) -
                       convex::area(insideWidenedSquare(largeCounted, vessel, reach));
    return room;
}

double vesselFillArea(const Vessel& vessel, double radius)
{
    return vesselRoom(vessel, discReach(radius)).totalArea();
}
