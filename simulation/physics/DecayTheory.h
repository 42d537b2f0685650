#pragma once

#include "VelocityLaws.h"
#include "Vessel.h"
#include "VesselRoom.h"

// The decay constant of the vessel, refined step by step from the simple
// formula to the dilute gas as the program moves it. Lengths are pixels,
// speeds pixels per frame, rates per frame. Derivations: docs/physics.md,
// "Formulas of the code".

// The width of the hole that the frame step lets a centre through: the open
// width less what discs turned back at its ends by the partition's inner
// face lose, plus what discs coming over the piece gain, averaged over the
// outward flux of the velocity law.
double steppedHoleWidth(double openWidth, double faceThickness, double maxSpeed,
                        Velocities velocities);

// Each member adds one correction to the one before; every step uses the
// law's outward speed through the partition.
struct DecayTheory {
    Velocities velocities;
    double outwardSpeed;   // through the partition, px per frame
    double drawn;          // the drawn square a^2 and hole h
    double walls;          // the room inside the walls, (a - 4t)^2
    double discs;          // room and hole for the centres of discs of radius r
    double overlapTest;    // the overlap test's square instead of the disc
    double frameStep;      // faces met somewhere in a frame's step: a little more room
    double holeEnds;       // discs turned back at the hole's ends by the frame step:
                           // the dilute gas as the program moves it
    VesselRoom room;       // the room of the last step
};
DecayTheory decayTheory(const Vessel& vessel, double radius, double maxSpeed,
                        Velocities velocities);
