#pragma once

#include "Particle.h"
#include "Segment.h"
#include "TelegraphBox.h"
#include "Wall.h"

#include <vector>

// One simulated frame of the telegraph box: the tracked particle meets the
// walls, the segments and every other particle first; then the others meet
// each other, the walls and the segments; then everything moves. Positions
// do not change until the motion, so every collision of a frame sees where
// the discs stood at its start.

// The tracked particle against each wall, then each segment, in list order.
void bounceTracked(Particle& tracked, const std::vector<Wall>& walls,
                   const std::vector<Segment>& segments);

// For each segment (outer), for each particle (inner): the segment response.
void reflectFromSegments(std::vector<Particle>& particles, const std::vector<Segment>& segments);

// Collisions of one frame, in their order.
void collideTelegraph(Particle& tracked, std::vector<Particle>& others, const TelegraphBox& box);

// The tracked particle moves first, then the others in list order.
void moveTelegraph(Particle& tracked, std::vector<Particle>& others);

// Collisions, then motion.
void stepTelegraph(Particle& tracked, std::vector<Particle>& others, const TelegraphBox& box);
