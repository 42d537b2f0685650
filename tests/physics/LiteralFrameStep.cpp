/*
 * Advances the gas and the telegraph box by one frame with plain nested loops, as the reference
 * for the program's faster frame step. Both steps work through the contacts first and move the
 * discs last, so motion uses the velocities that all the contacts have left.
 */
#include "LiteralFrameStep.h"

#include "FrameStep.h"
#include "TelegraphStep.h"

#include <cstddef>

void literalCollidePairs(std::vector<Particle>& particles)
{
    const std::size_t n = particles.size();
    // Each collision changes velocities at once, so a later pair sees what the earlier ones left,
    // and the order of the pairs is part of the result.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            particles[i].collide(particles[j]);
}

void literalReflectFromWalls(std::vector<Particle>& particles, const std::vector<Wall>& walls,
                             const int* twinFace)
{
    for (std::size_t w = 0; w < walls.size(); ++w) {
        const int twin = twinFace ? twinFace[w] : -1;
        for (Particle& p : particles) {
            if (!touches(p, walls[w]))
                continue;
            if (twin >= 0) {
                const auto other = static_cast<std::size_t>(twin);
                // A disc that touches both twin faces is turned only by the one reflectingFace
                // picks; without this, both faces could answer in one frame.
                if (touches(p, walls[other]) && reflectingFace(p, walls, w, other) != w)
                    continue;
            }
            reflectFromWall(p, walls[w]);
        }
    }
}

void literalStepGas(std::vector<Particle>& particles, const Vessel& vessel)
{
    literalCollidePairs(particles);
    literalReflectFromWalls(particles, vessel.walls, vessel.twinFace.data());
    keepFromPassingFaces(particles, vessel.walls, vessel.faceBacks, vessel.twinFace.data());
    moveAll(particles);
}

void literalStepTelegraph(Particle& tracked, std::vector<Particle>& others,
                          const TelegraphBox& box)
{
    bounceTracked(tracked, box.walls, box.segments);
    for (Particle& p : others)
        p.collide(tracked);
    literalCollidePairs(others);
    literalReflectFromWalls(others, box.walls);
    reflectFromSegments(others, box.segments);
    moveTelegraph(tracked, others);
}
