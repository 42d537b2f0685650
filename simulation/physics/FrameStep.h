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
// The discs may have any radii.
void collidePairs(std::vector<Particle>& particles);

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

// Every disc moves by its velocity, in list order.
void moveAll(std::vector<Particle>& particles);

// The frame step of the vessel: pairs, then walls, then motion.
void stepGas(std::vector<Particle>& particles, const Vessel& vessel);
