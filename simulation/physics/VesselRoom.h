#pragma once

#include "Vessel.h"

// The room the vessel leaves for the centres of discs: how near the faces a
// centre comes, and the areas and the hole width that follow. Lengths are
// pixels. Derivations: docs/physics.md, "Formulas of the code".

// How near the faces the centre of a disc comes.
struct Reach {
    double axisFaces;      // from a face along the x or y axis
    double diagonalFaces;  // from a face turned by 45 degrees
    double holeEnds;       // from each end of the hole, along the partition
};

// A true disc of radius r stays r away from every face.
Reach discReach(double radius);
// The program's overlap test sees a disc as its axis-aligned bounding square,
// which reaches r * sqrt(2) towards a face turned by 45 degrees.
Reach boundingSquareReach(double radius);
// The reach less the depth a frame's step goes past the line of contact
// (`slack`, axis and diagonal); the ends of the hole are not moved.
Reach withStepSlack(const Reach& reach, const Reach& slack);
// That depth, the mean positive speed towards a face: v / 4 and
// v / (3 sqrt 2) for the start's law, v / sqrt(6 pi) for the Maxwell law.
Reach squareStartStepSlack(double maxSpeed);
Reach relaxedStepSlack(double maxSpeed);

// The room of the vessel for the centres of discs with some reach.
struct VesselRoom {
    double smallArea;    // inside the small volume's walls
    double passageArea;  // in the hole, between the two volumes
    double largeArea;    // in the large volume
    double countedArea;  // of all three, where the membership test counts a centre as small
    double holeWidth;    // of the hole, for the centres

    double totalArea() const { return smallArea + passageArea + largeArea; }
    // The share of an equilibrium gas that the small volume's count holds.
    double equilibriumShare() const { return countedArea / totalArea(); }
};

// The drawn sizes: the small square a^2 and the hole h, as the simple
// formula reads them.
VesselRoom drawnRoom(const Vessel& vessel);
// The room left by the walls (faces 2t thick inside every side) for discs
// with this reach.
VesselRoom vesselRoom(const Vessel& vessel, const Reach& reach);
// The area the centres of discs of radius r have in the whole vessel, both
// volumes and the passage.
double vesselFillArea(const Vessel& vessel, double radius);
