#pragma once

#include "Segment.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Color.hpp>

#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

// Number of polygon points of every drawn disc.
inline constexpr std::size_t circlePointCount = 20;

// One hard disc of the gas: its velocity (pixels per frame) and the drawable
// circle whose position is the disc's centre. All discs have the same mass.
struct Particle {
    sf::Vector2f velocity;
    sf::CircleShape shape;

    Particle(sf::Vector2f centre, sf::Vector2f velocity, float radius, sf::Color fill,
             std::size_t pointCount);

    sf::Vector2f centre() const { return shape.getPosition(); }
    float radius() const { return shape.getRadius(); }

    // Elastic collision of equal masses: swaps the velocity components along
    // the line of centres while the two discs touch and approach each other.
    // Returns whether it did.
    bool collide(Particle& other);

    // Reflects the velocity in the segment's normal when the disc's bounding
    // square meets the segment and the disc moves against the normal.
    void reflectFromSegment(const Segment& segment);

    // One frame of motion.
    void move() { shape.move(velocity); }
};

// The particles of a start do not fit in memory: the one allocation whose
// size the command line sets. Any other shortage of memory is not this.
struct ParticlesDoNotFit {};

// `count` particles, each made by `makeParticle()` in turn. Throws
// ParticlesDoNotFit when they do not fit in memory.
template <class MakeParticle>
std::vector<Particle> makeParticles(std::size_t count, MakeParticle makeParticle)
{
    try {
        std::vector<Particle> particles;
        if (count > particles.max_size())
            throw std::bad_alloc();
        particles.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            particles.push_back(makeParticle());
        return particles;
    } catch (const std::bad_alloc&) {
        throw ParticlesDoNotFit{};
    } catch (const std::length_error&) {
        throw ParticlesDoNotFit{};
    }
}
