#include "CollisionTheory.h"

#include "TheoryConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>

using theoryConstants::pi;
using theoryConstants::sqrt2;

double enskogContactFactor(double coveredShare)
{
    const double uncovered = 1 - coveredShare;
    return (1 - 7 * coveredShare / 16) / (uncovered > 0 ? uncovered * uncovered : 0);
}

double meanFreeTime(double particleCount, double area, double radius, double meanSquareSpeed)
{
    const double density = particleCount / area;
    const double coveredShare = particleCount * pi * radius * radius / area;
    const double stripWidth = 4 * radius;  // centres within 2r on either side
    const double collisionRate = sqrt2 * density * stripWidth *
                                 rayleighMeanSpeed(meanSquareSpeed) *
                                 enskogContactFactor(coveredShare);
    return 1 / collisionRate;
}

double contactsSeenPerDensity(double relativeStep, double radius)
{
    const double sigma = 2 * radius;
    if (!(sigma > 0))
        return 0;
    const double s = std::min(relativeStep, sigma);
    const double inside = std::sqrt(sigma * sigma - s * s);  // b*: below it every contact is seen
    return s * inside + sigma * sigma * std::asin(s / sigma);
}

VelocityRegime velocityRegime(double particleCount, double room, double radius, double maxSpeed,
                              double windowStart)
{
    VelocityRegime regime;
    const double density = particleCount / room;
    regime.meanFreePath = density > 0 && radius > 0 ? 1 / (sqrt2 * density * 4 * radius)
                                                    : std::numeric_limits<double>::infinity();
    const double relativeStep = sqrt2 * squareStartMeanSpeed(maxSpeed);
    const double seenPerFrame = density * contactsSeenPerDensity(relativeStep, radius);
    regime.collisionTime = seenPerFrame > 0 ? 1 / seenPerFrame
                                            : std::numeric_limits<double>::infinity();
    regime.collisions = windowStart / regime.collisionTime;
    regime.unrelaxedShare = std::exp(-regime.collisions) * (1 + regime.collisions);
    regime.law = regime.unrelaxedShare < 0.5 ? Velocities::Relaxed : Velocities::SquareStart;
    return regime;
}
