#pragma once

#include "VesselRoom.h"

#include <vector>

// Discs leaving a volume through a hole. Lengths are pixels, speeds pixels
// per frame, rates per frame. Derivations: docs/physics.md, "Formulas of the
// code".

// The escape rate of a dilute gas, per disc: lambda = h * (outward speed) / A.
double escapeRate(double holeWidth, double outwardSpeed, double area);

// The two volumes exchanging discs at the rates lambda out and
// lambda s / (1 - s) back, s the equilibrium share: the expected count in
// the small volume N (s + (1 - s) exp(-lambda t / (1 - s))).
double expectedSmallCount(double particleCount, double escapeRate, double equilibriumShare,
                          double time);

// The share of the directions at a point of the small volume that look back
// at the hole (from which no disc comes while the large volume is empty),
// averaged over a rectangle of a square room of side `side` with the hole of
// width `holeWidth` in the middle of the side at depth 0 (along the side
// from `alongFrom` to `alongTo`, depth from `depthFrom` to `depthTo`).
double holeViewShare(double side, double holeWidth, double alongFrom, double alongTo,
                     double depthFrom, double depthTo);
// The same over the whole room of the small volume.
double roomHoleViewShare(const VesselRoom& room);

// A relaxed gas that loses its fast discs first: the small volume's count
// and mean square speed while the two volumes exchange discs and energy.
struct CoolingPoint {
    double smallCount;
    double smallMeanSquareSpeed;  // in the units of the start's
};
std::vector<CoolingPoint> effusionCooling(double particleCount, double meanSquareSpeed,
                                          double escapeRate, double equilibriumShare,
                                          const std::vector<double>& times);
