/*
 * Advances the telegraph box by one frame, changing the particles in place. The tracked particle
 * lives outside the list, so its collisions are issued separately, while the others go through the
 * shared frame functions. The responses act one after another on the same particles, so reordering
 * the calls can change the result.
 */
#include "TelegraphStep.h"

#include "FrameStep.h"

void bounceTracked(Particle& tracked, const std::vector<Wall>& walls,
                   const std::vector<Segment>& segments)
{
    for (const Wall& wall : walls)
        if (touches(tracked, wall))
            reflectFromWall(tracked, wall);
    for (const Segment& segment : segments)
        tracked.reflectFromSegment(segment);
}

void reflectFromSegments(std::vector<Particle>& particles, const std::vector<Segment>& segments)
{
    for (const Segment& segment : segments)
        for (Particle& p : particles)
            p.reflectFromSegment(segment);
}

void collideTelegraph(Particle& tracked, std::vector<Particle>& others, const TelegraphBox& box)
{
    bounceTracked(tracked, box.walls, box.segments);
    // These pairs need their own loop, because collidePairs receives only `others` and never meets
    // the tracked particle.
    for (Particle& p : others)
        p.collide(tracked);
    collidePairs(others);
    reflectFromWalls(others, box.walls);
    reflectFromSegments(others, box.segments);
}

void moveTelegraph(Particle& tracked, std::vector<Particle>& others)
{
    tracked.move();
    moveAll(others);
}

void stepTelegraph(Particle& tracked, std::vector<Particle>& others, const TelegraphBox& box)
{
    collideTelegraph(tracked, others, box);
    moveTelegraph(tracked, others);
}
