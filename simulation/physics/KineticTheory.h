#pragma once

#include "TelegraphBox.h"
#include "Vessel.h"

#include <vector>

// What kinetic theory expects of the gas: a dilute gas of point-like
// particles with isotropic velocities leaves a volume of area A through a
// hole of width h at the rate
//
//     lambda = h <|v|> / (pi A)        (per particle, per unit of time)
//
// because the particles that reach a length h of wall in a time dt are those
// in the strip v cos(theta) dt in front of it, and cos(theta) averaged over
// all directions, counting only those towards the wall, is
// (1 / 2pi) * integral from -pi/2 to pi/2 of cos(theta) d(theta) = 1 / pi.
//
// For discs of radius r, A is the room their centres have and h the width of
// the hole their centres pass through. Lengths are pixels, speeds pixels per
// frame, so rates come out per frame.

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
// A disc is reflected at the first frame at which it overlaps a face, so it
// goes on average half its speed towards the face deeper than the contact.
// `slack` holds those depths (axis and diagonal); the ends of the hole are
// not moved (a face is thicker than a frame's step, so no disc slips past
// its corner).
Reach withStepSlack(const Reach& reach, const Reach& slack);
// The depth of a frame's step at the faces: a disc that crosses the line of
// contact at speed w towards a face stands once, somewhere in the step w past
// it, before it is turned back, so the room grows by the mean of the positive
// speed towards the face over all discs. For components uniform in [-v, v]:
// v / 4 towards an axis-aligned face, v / (3 sqrt 2) towards a turned one;
// for the Maxwell law of the same energy, v / sqrt(6 pi) towards any face.
Reach squareStartStepSlack(double maxSpeed);
Reach relaxedStepSlack(double maxSpeed);

// Mean speed <|v|> when both components are uniform in [-v, v]:
// v (sqrt 2 + ln(1 + sqrt 2)) / 3, about 0.765 v.
double squareStartMeanSpeed(double maxSpeed);
// Mean speed of the two-dimensional Maxwell (Rayleigh) distribution with the
// same mean square speed 2 v^2 / 3: v sqrt(pi / 6), about 0.724 v. The gas
// relaxes to it by collisions; walls alone do not change speeds.
double relaxedMeanSpeed(double maxSpeed);
// Mean speed of the Rayleigh distribution with this mean square speed.
double rayleighMeanSpeed(double meanSquareSpeed);

// The mean outward normal speed through a hole: <|v|> / pi for isotropic
// velocities. For components uniform in [-v, v] through a hole turned by 45
// degrees (the vessel's partition) it is v / (3 sqrt 2), about 3 % less than
// the isotropic value with the same <|v|>.
double isotropicOutwardSpeed(double meanSpeed);
double squareStartDiagonalOutwardSpeed(double maxSpeed);

// The two velocity laws of the gas: the start's (components uniform in
// [-v, v]; walls alone keep it, turned faces only swap the components) and
// the Maxwell law with the same energy, to which collisions relax it.
enum class Velocities { SquareStart, Relaxed };

// The width of the hole that the frame step lets a centre through. A disc
// that reaches an end of the hole while it is still within the depth of the
// partition's inner face is inside that face and the hole's edge at once,
// and both reflect it: it goes back. So of the open width (the hole less the
// reach at both ends) a disc crossing at velocity (along u, outward w) loses
// |u| / w times the depth it still has to go below the inner face, which is
// the face's thickness less the part of a frame's step it had gone before
// the overlap was found. At the other end of the hole a disc coming from over
// the piece gets through if it is past the end when the overlap would be
// found: half a frame's step along the partition, on average. Averaged over
// the outward flux of the velocity law, for the partition turned by 45
// degrees: the hole loses about the thickness of a face, less a pixel.
double steppedHoleWidth(double openWidth, double faceThickness, double maxSpeed,
                        Velocities velocities);

// lambda = h * (outward speed) / A.
double escapeRate(double holeWidth, double outwardSpeed, double area);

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

// The two volumes exchanging particles at the rates lambda out and
// lambda * s / (1 - s) back, s the equilibrium share: the expected count in
// the small volume N (s + (1 - s) exp(-lambda t / (1 - s))). Its slope at
// t = 0 is -lambda N; it settles at s N.
double expectedSmallCount(double particleCount, double escapeRate, double equilibriumShare,
                          double time);

// The telegraph box: the room on one side of the centre line for the centres
// of discs of radius r (the box is axis-aligned, so the overlap test's
// square reaches exactly r), and the hole width h - 2r.
struct HalfRoom {
    double halfArea;   // one half, with half of the passage
    double holeWidth;  // for the centres
};
HalfRoom telegraphRoom(const TelegraphBox& box, double radius);
// How often the tracked particle changes sides, per frame: the escape rate
// from one half.
double switchingRate(const HalfRoom& room, double meanSpeed);
// The mean square speed of the telegraph's gas: the tracked particle at
// `speed`, the others with components uniform in [-speed, speed] (2 v^2 / 3
// each). Collisions share it out; the tracked particle relaxes to it.
double telegraphMeanSquareSpeed(double speed, double otherCount);
// The switching rate of the telegraph with relaxed (Maxwell) speeds, per frame.
double telegraphSwitchingRate(const TelegraphBox& box, double radius, double speed);

// The mean free time of N discs of radius r in the area A that their
// centres have, with Maxwell's speeds of mean square M: a disc sweeps the
// width sigma = 2r at the mean relative speed sqrt(2) <|v|>, <|v|> =
// sqrt(pi M / 4), through a density n = N / A of others, so
//
//     tau = 1 / (sqrt(2) n sigma <|v|> chi),
//
// chi being Enskog's factor, the rate of contacts that crowding adds in a
// dense gas: for discs (Henderson) chi = (1 - 7 eta / 16) / (1 - eta)^2,
// eta = N pi r^2 / A the covered share of the area. In frames when M is in
// pixels per frame squared.
double enskogContactFactor(double coveredShare);
double meanFreeTime(double particleCount, double area, double radius, double meanSquareSpeed);
// The area the centres of discs of radius r have in the whole vessel, both
// volumes and the passage.
double vesselFillArea(const Vessel& vessel, double radius);

// The speed with which a gas of this velocity law crosses the partition,
// per unit of density and of hole width: the mean of the positive velocity
// component along the partition's normal (turned by 45 degrees).
double partitionOutwardSpeed(double maxSpeed, Velocities velocities);

// The decay constant of the vessel (per frame) for one velocity law, refined
// step by step: each member adds one correction to the one before, and every
// step uses the law's outward speed through the partition.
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

// How many contacts the frame step sees per frame and per unit of the
// others' density, for discs of radius r passing one another at a relative
// step s (px per frame). It sees a contact only when the two discs overlap at
// the start of a frame while they approach, which a pair at impact parameter
// b does for a stretch sqrt(sigma^2 - b^2) of its path, sigma = 2r; so with a
// frame every s it sees it with the chance min(1, sqrt(sigma^2 - b^2) / s).
// Summed over the pairs that come within sigma:
//
//     integral over -sigma < b < sigma of min(s, sqrt(sigma^2 - b^2)) db
//       = s b* + sigma^2 asin(min(s, sigma) / sigma),  b* = sqrt(sigma^2 - min(s, sigma)^2),
//
// kinetic theory's 2 sigma s for slow pairs, but only pi sigma^2 / 2, a
// half-disc of overlaps, once a frame's step is longer than a diameter.
double contactsSeenPerDensity(double relativeStep, double radius);

// Which velocity law the dilute theory takes in a time window. Up to its
// first collision a disc keeps the start's square velocities; a few
// collisions relax them to the Maxwell law. A disc meets others at the rate
// the frame step sees contacts (above, at the mean relative step sqrt 2
// <|v|>); at the window's start it has had on average `collisions` of them,
// and the share with fewer than two (Poisson) is the part of the gas the
// relaxed law does not yet describe. Kinetic theory's mean free path,
// l = 1 / (sqrt 2 * n * 4r) with n the discs per unit of room, is kept for
// the report: the frame step sees fewer contacts than it counts when discs
// move more than a diameter per frame.
struct VelocityRegime {
    double meanFreePath;     // px, kinetic theory's
    double collisionTime;    // frames between the contacts the frame step sees
    double collisions;       // per disc by the window's start
    double unrelaxedShare;   // with fewer than two collisions by then
    Velocities law;          // Relaxed when most discs have collided twice
};
VelocityRegime velocityRegime(double particleCount, double room, double radius, double maxSpeed,
                              double windowStart);

// The discs that would come back out of the hole. A disc whose path, traced
// back, leaves through the hole came from the large volume, which is nearly
// empty early on: at a point of the small volume the directions that look
// back at the hole are missing. The share of them, 1/(2 pi) times the angle
// the hole spans, averaged over a rectangle of a square room of side `side`
// with the hole of width `holeWidth` in the middle of the side at depth 0
// (along the side from `alongFrom` to `alongTo`, depth from `depthFrom` to
// `depthTo`). An estimate for discs that never meet.
double holeViewShare(double side, double holeWidth, double alongFrom, double alongTo,
                     double depthFrom, double depthTo);
// The same over the whole room of the small volume (its square for centres,
// with the hole for centres in the middle of the partition).
double roomHoleViewShare(const VesselRoom& room);

// A relaxed gas that loses its fast discs first. Discs cross the hole at a
// rate proportional to their speed, so those leaving carry, in two
// dimensions, 3/2 of the mean square speed of the volume they leave
// (<v^3>/<v> of the Maxwell law); collisions relax each volume again. With
// the rates out of the small volume lambda sqrt(m1/m0) and back
// lambda s/(1 - s) sqrt(m2/m0), m the mean square speeds, the two volumes
// exchange discs and energy until both are back at m0 with the share s.
// Without the discs that come back the small volume follows
// N / (1 + lambda t / 4)^4 and m0 / (1 + lambda t / 4)^2.
struct CoolingPoint {
    double smallCount;
    double smallMeanSquareSpeed;  // in the units of the start's
};
std::vector<CoolingPoint> effusionCooling(double particleCount, double meanSquareSpeed,
                                          double escapeRate, double equilibriumShare,
                                          const std::vector<double>& times);
