#pragma once

#include "Particle.h"
#include "Vessel.h"

#include <SFML/Graphics/Color.hpp>

#include <cstddef>
#include <random>
#include <vector>

// The start of the decay and arrival demonstrations: `particleCount` discs at
// uniformly random places inside the small volume (far enough from its walls
// not to touch an inner face), each velocity component uniform in
// [-maxInitialSpeed, maxInitialSpeed). Discs may overlap each other.
// Throws ParticlesDoNotFit when they do not fit in memory.
// The engine is a 32-bit generator; the program hands in a std::mt19937
// seeded from std::random_device, tests a seeded or constant one.
template <class Engine>
std::vector<Particle> randomStart(const Vessel& vessel, std::size_t particleCount,
                                  float particleRadius, float maxInitialSpeed,
                                  sf::Color particleColor, Engine& engine)
{
    const Vessel::Region region = vessel.startRegion(particleRadius);
    std::uniform_real_distribution<float> sum(region.sumMin, region.sumMax);
    std::uniform_real_distribution<float> difference(region.differenceMin, region.differenceMax);
    std::uniform_real_distribution<float> velocity(-maxInitialSpeed, maxInitialSpeed);

    return makeParticles(particleCount, [&] {
        const float s = sum(engine);
        const float d = difference(engine);
        const sf::Vector2f centre{(s + d) / 2, (s - d) / 2};
        const float vx = velocity(engine);
        const float vy = velocity(engine);
        return Particle(centre, {vx, vy}, particleRadius, particleColor, circlePointCount);
    });
}

// How many places a disc of the filling start tries before it takes the
// middle of the large volume: only a radius that leaves the vessel almost no
// room runs out of them.
inline constexpr int fillPlacementTries = 10000;

// The start of the speed demonstration: `particleCount` discs at uniformly
// random places in the whole vessel, both volumes (see Vessel::inFillRegion),
// each velocity component uniform in [-maxInitialSpeed, maxInitialSpeed).
// Discs may overlap each other. Throws ParticlesDoNotFit when they do not
// fit in memory.
template <class Engine>
std::vector<Particle> randomFill(const Vessel& vessel, std::size_t particleCount,
                                 float particleRadius, float maxInitialSpeed,
                                 sf::Color particleColor, Engine& engine)
{
    const sf::FloatRect box = vessel.fillBounds(particleRadius);
    std::uniform_real_distribution<float> x(box.left, box.left + box.width);
    std::uniform_real_distribution<float> y(box.top, box.top + box.height);
    std::uniform_real_distribution<float> velocity(-maxInitialSpeed, maxInitialSpeed);
    const sf::FloatRect large = vessel.largeVolumeShape.getGlobalBounds();
    const sf::Vector2f middle{large.left + large.width / 2, large.top + large.height / 2};

    return makeParticles(particleCount, [&] {
        sf::Vector2f centre = middle;
        for (int i = 0; i < fillPlacementTries; ++i) {
            const sf::Vector2f tried{x(engine), y(engine)};
            if (vessel.inFillRegion(tried, particleRadius)) {
                centre = tried;
                break;
            }
        }
        const float vx = velocity(engine);
        const float vy = velocity(engine);
        return Particle(centre, {vx, vy}, particleRadius, particleColor, circlePointCount);
    });
}
