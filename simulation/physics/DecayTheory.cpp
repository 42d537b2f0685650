#include "DecayTheory.h"

#include "Effusion.h"
#include "TheoryConstants.h"

#include <algorithm>
#include <cmath>

using theoryConstants::sqrt2;

double steppedHoleWidth(double openWidth, double faceThickness, double maxSpeed,
                        Velocities velocities)
{
    // A grid over the two velocity components, each cell weighted by the
    // law's density and the outward flux; a few fractions of a frame for
    // the part of the step gone before the overlap is found.
    if (!(openWidth > 0))
        return 0;
    constexpr int cells = 200;
    constexpr int stepFractions = 8;
    const double sigma = maxSpeed / std::sqrt(3.0);  // the Maxwell law's, same energy
    const double span = velocities == Velocities::SquareStart ? maxSpeed : 5 * sigma;
    double passed = 0, flux = 0;
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const double vx = span * (2.0 * (i + 0.5) / cells - 1);
            const double vy = span * (2.0 * (j + 0.5) / cells - 1);
            const double outward = (vx + vy) / sqrt2;
            if (outward <= 0)
                continue;
            const double along = std::fabs(vx - vy) / sqrt2;
            const double density = velocities == Velocities::SquareStart
                                       ? 1.0
                                       : std::exp(-(vx * vx + vy * vy) / (2 * sigma * sigma));
            double lost = 0;
            for (int k = 0; k < stepFractions; ++k) {
                const double gone = (k + 0.5) / stepFractions * outward;
                lost += std::min(openWidth, along / outward * std::max(0.0, faceThickness - gone)) /
                        stepFractions;
            }
            // At the other end a disc over the piece that is already past
            // the end when the overlap would be found goes through: on
            // average half a frame's step along the partition is gained.
            const double gained = along / 2;
            passed += density * outward * std::max(0.0, openWidth - lost + gained);
            flux += density * outward;
        }
    return flux > 0 ? passed / flux : openWidth;
}

DecayTheory decayTheory(const Vessel& vessel, double radius, double maxSpeed,
                        Velocities velocities)
{
    const double speed = partitionOutwardSpeed(maxSpeed, velocities);
    auto rate = [speed](const VesselRoom& room) {
        return escapeRate(room.holeWidth, speed, room.smallArea + room.passageArea);
    };
    DecayTheory theory;
    theory.velocities = velocities;
    theory.outwardSpeed = speed;
    const VesselRoom drawn = drawnRoom(vessel);
    theory.drawn = rate(drawn);
    const VesselRoom walls = vesselRoom(vessel, discReach(0));
    theory.walls = escapeRate(drawn.holeWidth, speed, walls.smallArea);
    theory.discs = rate(vesselRoom(vessel, discReach(radius)));
    theory.overlapTest = rate(vesselRoom(vessel, boundingSquareReach(radius)));
    const Reach slack = velocities == Velocities::SquareStart ? squareStartStepSlack(maxSpeed)
                                                              : relaxedStepSlack(maxSpeed);
    VesselRoom room = vesselRoom(vessel, withStepSlack(boundingSquareReach(radius), slack));
    theory.frameStep = rate(room);
    room.holeWidth = steppedHoleWidth(room.holeWidth, vessel.wallThickness, maxSpeed, velocities);
    theory.holeEnds = rate(room);
    theory.room = room;
    return theory;
}
