#include "FrameStep.h"

#include <cmath>
#include <cstddef>

namespace {

// Distance of a point from the line through the middle of a face, along the
// face's normal.
float distanceFromMiddleLine(sf::Vector2f point, const Wall& wall)
{
    const sf::Vector2f size = wall.shape.getSize();
    const sf::Vector2f middle = wall.shape.getTransform().transformPoint(size / 2.0f);
    const sf::Vector2f d = point - middle;
    return std::fabs(d.x * wall.normal.x + d.y * wall.normal.y);
}

// Of two faces of one side that a disc touches together, the one that
// reflects it: the nearer, or the earlier in the list when equally near.
std::size_t reflectingFace(const Particle& p, const std::vector<Wall>& walls, std::size_t i,
                           std::size_t j)
{
    const float di = distanceFromMiddleLine(p.centre(), walls[i]);
    const float dj = distanceFromMiddleLine(p.centre(), walls[j]);
    if (di != dj)
        return di < dj ? i : j;
    return i < j ? i : j;
}

}  // namespace

void collidePairs(std::vector<Particle>& particles)
{
    const std::size_t n = particles.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            particles[i].collide(particles[j]);
}

void reflectFromWalls(std::vector<Particle>& particles, const std::vector<Wall>& walls,
                      const int* twinFace)
{
    for (std::size_t w = 0; w < walls.size(); ++w) {
        const int twin = twinFace ? twinFace[w] : -1;
        for (Particle& p : particles) {
            if (!touches(p, walls[w]))
                continue;
            if (twin >= 0) {
                const auto other = static_cast<std::size_t>(twin);
                if (touches(p, walls[other]) && reflectingFace(p, walls, w, other) != w)
                    continue;
            }
            reflectFromWall(p, walls[w]);
        }
    }
}

void moveAll(std::vector<Particle>& particles)
{
    for (Particle& p : particles)
        p.move();
}

void stepGas(std::vector<Particle>& particles, const Vessel& vessel)
{
    collidePairs(particles);
    reflectFromWalls(particles, vessel.walls, vessel.twinFace.data());
    moveAll(particles);
}
