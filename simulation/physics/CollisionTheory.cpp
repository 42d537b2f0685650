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

double frameStepExcludedArea(double relativeStep, double radius)
{
    const double sigma = 2 * radius;
    // The integral of min(s, 2 sqrt(sigma^2 - b^2)) over b is half the
    // seen-contact integral of discs twice as large (b = b' / 2).
    return pi * sigma * sigma - contactsSeenPerDensity(std::max(relativeStep, 0.0), 2 * radius) / 2;
}

double relaxedExcludedArea(double meanSquareSpeed, double radius)
{
    // The relative speed g, Rayleigh of mean square 2 M, at the midpoints of
    // equal shares of its law: g = sqrt(-2 M ln(1 - w)), w uniform in (0, 1).
    constexpr int shares = 4000;
    double sum = 0;
    for (int i = 0; i < shares; ++i) {
        const double w = (i + 0.5) / shares;
        sum += frameStepExcludedArea(std::sqrt(-2 * meanSquareSpeed * std::log1p(-w)), radius);
    }
    return sum / shares;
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
