#pragma once

#include "VelocityLaws.h"

// How often discs meet. Lengths are pixels, speeds pixels per frame, times
// frames. Derivations: docs/physics.md, "Formulas of the code".

// Enskog's factor for discs (Henderson): (1 - 7 eta / 16) / (1 - eta)^2,
// eta the covered share of the area.
double enskogContactFactor(double coveredShare);
// The mean free time of N discs of radius r in the area A their centres
// have, with Maxwell's speeds of mean square M:
// 1 / (sqrt(2) (N / A) 4r <|v|> chi). Two discs meet when their centres come
// within 2r, so a disc sweeps a strip 4r wide among the others' centres.
double meanFreeTime(double particleCount, double area, double radius, double meanSquareSpeed);

// How many contacts the frame step sees per frame and per unit of the
// others' density, for discs of radius r passing one another at a relative
// step s: s b* + sigma^2 asin(min(s, sigma) / sigma), sigma = 2r.
double contactsSeenPerDensity(double relativeStep, double radius);

// Which velocity law the dilute theory takes from `windowStart` (frames) on:
// the relaxed one once most discs have met others twice.
struct VelocityRegime {
    double meanFreePath;     // px, kinetic theory's
    double collisionTime;    // frames between the contacts the frame step sees
    double collisions;       // per disc by the window's start
    double unrelaxedShare;   // with fewer than two collisions by then
    Velocities law;          // Relaxed when most discs have collided twice
};
VelocityRegime velocityRegime(double particleCount, double room, double radius, double maxSpeed,
                              double windowStart);
