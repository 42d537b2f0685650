/*
 * Gives closed-form mean speeds for the start's law and the relaxed law, and from them the outward
 * speed through a hole. The relaxed values are chained: maximum speed, mean square, Rayleigh mean,
 * then division by pi.
 */
#include "VelocityLaws.h"

#include "TheoryConstants.h"

#include <cmath>

using theoryConstants::pi;
using theoryConstants::sqrt2;

double squareStartMeanSquareSpeed(double maxSpeed)
{
    return 2 * maxSpeed * maxSpeed / 3;
}

double squareStartMeanSpeed(double maxSpeed)
{
    return maxSpeed * (sqrt2 + std::log(1 + sqrt2)) / 3;
}

double rayleighMeanSpeed(double meanSquareSpeed)
{
    return std::sqrt(pi * meanSquareSpeed / 4);
}

double relaxedMeanSpeed(double maxSpeed)
{
    return rayleighMeanSpeed(squareStartMeanSquareSpeed(maxSpeed));
}

double isotropicOutwardSpeed(double meanSpeed)
{
    return meanSpeed / pi;
}

double squareStartDiagonalOutwardSpeed(double maxSpeed)
{
    return maxSpeed / (3 * sqrt2);
}

double partitionOutwardSpeed(double maxSpeed, Velocities velocities)
{
    // For maximum speed 1 the start's law gives 0.236 and the relaxed one 0.724 / pi = 0.230.
    return velocities == Velocities::SquareStart
               ? squareStartDiagonalOutwardSpeed(maxSpeed)
               : isotropicOutwardSpeed(relaxedMeanSpeed(maxSpeed));
}
