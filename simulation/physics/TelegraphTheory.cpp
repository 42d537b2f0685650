/*
 * Predicts the tracked disc's rate of changing sides from the box's geometry and the gas's mean
 * speed. Everything is computed for disc centres, so walls and hole are first corrected by the
 * radius.
 */
#include "TelegraphTheory.h"

#include "Effusion.h"
#include "VelocityLaws.h"

#include <algorithm>

HalfRoom telegraphRoom(const TelegraphBox& box, double radius)
{
    const double t = box.wallThickness, L = box.boxSide;
    const double xLeft = box.marginX + t + radius;
    const double xPartition = box.partitionLeft() - radius;
    const double height = L - 2 * t - 2 * radius;
    HalfRoom room;
    // A disc as wide as the hole or wider gets width 0, which also removes the passage from the
    // area.
    room.holeWidth = std::max(0.0, box.holeWidth - 2 * radius);
    const double passage = room.holeWidth * (t + 2 * radius);
    // For side 800, thickness 20, hole 100 and radius 5: 360 * 750 = 270000, plus half the
    // passage, 90 * 30 / 2 = 1350.
    room.halfArea = std::max(0.0, xPartition - xLeft) * std::max(0.0, height) + passage / 2;
    return room;
}

double switchingRate(const HalfRoom& room, double meanSpeed)
{
    return escapeRate(room.holeWidth, isotropicOutwardSpeed(meanSpeed), room.halfArea);
}

double telegraphMeanSquareSpeed(double speed, double otherCount)
{
    // Speed 3 with two others gives (9 + 12) / 3 = 7.
    return (speed * speed + otherCount * 2 * speed * speed / 3) / (otherCount + 1);
}

double telegraphSwitchingRate(const TelegraphBox& box, double radius, double speed)
{
    const double others = static_cast<double>(otherParticleCount(static_cast<float>(radius)));
    return switchingRate(telegraphRoom(box, radius),
                         rayleighMeanSpeed(telegraphMeanSquareSpeed(speed, others)));
}
