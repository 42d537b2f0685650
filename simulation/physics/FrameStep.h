#pragma once

#include "Particle.h"
#include "Vessel.h"
#include "Wall.h"

#include <array>
#include <cstddef>
#include <vector>

// The passes of one simulated frame. Positions do not change until the
// motion pass, so every collision of a frame sees where the discs stood at
// its start; velocities changed by an earlier collision are used by later ones.

// Every unordered pair once, in lexicographic order (i, j > i).
// The discs may have any radii. Returns the number of pairs it turned.
std::size_t collidePairs(std::vector<Particle>& particles);

// For each face in list order, for each disc in list order: the wall
// response. `twinFace[i]` names the other face of the same side of face i
// (or is negative): a disc touching both faces of one side in the same frame
// is reflected only by the face whose middle line its centre is nearer to,
// so a fast disc cannot be sent back and forth through a whole side.
void reflectFromWalls(std::vector<Particle>& particles, const std::vector<Wall>& walls,
                      const int* twinFace = nullptr);

// Of two faces i and j of one side that a disc touches together, the one that
// reflects it: the one whose middle line its centre is nearer to, or the
// earlier in the list when equally near.
std::size_t reflectingFace(const Particle& p, const std::vector<Wall>& walls, std::size_t i,
                           std::size_t j);

// After the wall response, no disc may go through a face in the coming
// motion: a disc whose centre would pass the back edge of a face it is in
// front of (FaceBack) is mirrored in that face's normal, as if it had touched
// it, and the faces are asked again until none is passed. The wall response
// alone turns a disc only at the frames at which it overlaps a face; a disc
// that moves further in one frame than a face is thick, or a side (two faces
// back to back, each taking the disc on the side nearer its middle) is deep,
// could land behind it and be handed to the face behind or to the outside.
// Nothing changes for a disc that would not pass an edge. Returns the number
// of mirrorings. From one point, mirrorings end after as many as fit in the
// sharpest corner (four in the 45 degree corners), unless the disc stands
// between two faces that face each other closer than its step: after one
// round per face it then goes back, or across (its velocity turned by 90
// degrees either way), whichever passes no face. In the vessel the closest
// such faces are the two edges of the hole (h + 2t apart, where going across
// leads out of the hole) and the opposite sides of the small square (a - 2t
// between their middles); a disc between two such faces passes both only
// when its step is longer than its distance from each, half the gap at
// most. Longer steps also reach from the large volume's corners beside the
// small square (where its left and top walls meet the small square's sides)
// along the side's half that borders the large volume (a / 2) to the next
// corner and back. So the vessel holds every disc whose step per frame is
// shorter than a quarter of the small square's side (Vessel::heldStep),
// launched at every face in the tests.
// Of the two faces of a side (`twinFace`, as for the wall response), only the
// one that the wall response gives the disc to holds it.
// `backs` holds the faces' back edges (FaceBack of each face, or longer).
std::size_t keepFromPassingFaces(std::vector<Particle>& particles, const std::vector<Wall>& walls,
                                 const std::vector<FaceBack>& backs, const int* twinFace = nullptr);
// The same for one disc.
std::size_t keepFromPassingFaces(Particle& particle, const std::vector<Wall>& walls,
                                 const std::vector<FaceBack>& backs, const int* twinFace);

// The wall pass of the vessel: the wall response with its rule for the two
// faces of a side, then no face passed. Returns the discs' mirrorings by the
// second part.
std::size_t reflectFromVessel(std::vector<Particle>& particles, const Vessel& vessel);

// Every disc moves by its velocity, in list order.
void moveAll(std::vector<Particle>& particles);

// What a frame step did beside moving the discs.
struct StepCounts {
    std::size_t pairsTurned = 0;  // pairs of discs that a collision turned
    std::size_t facesHeld = 0;    // mirrorings that kept a disc from passing a face
};

// The frame step of the vessel: pairs, then walls, then motion.
StepCounts stepGas(std::vector<Particle>& particles, const Vessel& vessel);
