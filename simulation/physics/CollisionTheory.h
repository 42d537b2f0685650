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

// The area around a disc's centre that the others' centres are kept out of,
// as the frame step leaves the gas at the frames' starts (where it is
// counted), for a pair passing at the relative step s (sigma = 2r). Hard
// discs keep the whole pi sigma^2. The frame step turns a pair at the first
// frame start at which it overlaps while approaching, and the pair leaves the
// overlap within the frame, as deep as it came in; a pair first found
// receding passes on. So a pass with the chord 2h inside the reach is found
// there at one frame start (or, when 2h < s, at one with the chance 2h / s),
// where free discs would be at 2h / s:
//   pi sigma^2 - integral over b of min(s, 2 sqrt(sigma^2 - b^2)),
// pi sigma^2 - 2 sigma s at a small step, nothing once s >= 2 sigma.
double frameStepExcludedArea(double relativeStep, double radius);
// The same for the relaxed gas of mean square speed M: averaged over
// Maxwell's relative speeds (a Rayleigh law of mean square 2 M).
double relaxedExcludedArea(double meanSquareSpeed, double radius);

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
