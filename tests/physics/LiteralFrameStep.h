#pragma once

#include "Particle.h"
#include "TelegraphBox.h"
#include "Vessel.h"
#include "Wall.h"

#include <vector>

// The frame step written as the plain loops it is defined by: every pair of
// discs, every face against every disc. The tests and the benchmarks compare
// the program's frame step with these, bit for bit and in time.

// For i from the first disc to the last, for j > i: collide.
void literalCollidePairs(std::vector<Particle>& particles);

// For each face in list order, for each disc in list order: the wall
// response, with the rule for a disc touching both faces of one side.
void literalReflectFromWalls(std::vector<Particle>& particles, const std::vector<Wall>& walls,
                             const int* twinFace = nullptr);

// Pairs, walls (then no face passed: that pass has no faster form, so the
// reference takes the program's own), motion.
void literalStepGas(std::vector<Particle>& particles, const Vessel& vessel);

// The telegraph box's frame in its order, with the literal pair and wall
// loops: the tracked particle against walls and segments, each other particle
// against the tracked one, the pairs, walls and segments against the others,
// then the motion.
void literalStepTelegraph(Particle& tracked, std::vector<Particle>& others,
                          const TelegraphBox& box);
