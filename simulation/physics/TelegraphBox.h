#pragma once

#include "Particle.h"
#include "Segment.h"
#include "Wall.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RectangleShape.hpp>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

// The box of the telegraph demonstration: a square split into two equal
// halves by a vertical partition with one hole at a random height. The two
// partition pieces are drawn as walls but have the zero normal; particles
// bounce off them through the six segments along their faces and ends.
// All lengths are window pixels.
//
// Every random choice takes a 32-bit engine: the program hands in a
// std::mt19937 seeded from std::random_device, tests a constant one. The
// draws come in a fixed order: the hole, then the tracked particle, then the
// others.
class TelegraphBox {
public:
    // The walls, by their place in `walls`.
    enum Face : std::size_t {
        leftWall,
        bottomWall,
        rightWall,
        topWall,
        upperPiece,  // the partition above the hole
        lowerPiece,  // the partition below the hole
        wallCount
    };
    static constexpr std::size_t segmentCount = 6;

    sf::Color wallColor{220, 20, 60, 255};
    sf::Color leftHalfTint{135, 206, 235, 150};
    sf::Color rightHalfTint{255, 0, 0, 50};

    float marginX;           // x0, the box's left edge
    float marginY;           // y0, the box's top edge
    float wallThickness;     // t
    float boxSide;           // L, the outer side of the square
    float holeWidth;         // h
    float centreLine;        // x of the partition's middle: it decides the side
    float upperPieceLength;  // the partition above the hole, from the top edge
    float lowerPieceLength;  // the partition below the hole, to the bottom edge

    // Left, bottom, right and top wall, the piece above and below the hole (see Face).
    std::vector<Wall> walls;
    // The upper piece's left face, lower end and right face; the lower
    // piece's left face, upper end and right face.
    std::vector<Segment> segments;

    sf::RectangleShape leftHalfShape;
    sf::RectangleShape rightHalfShape;

    // Where a particle of some radius may start: the centre is drawn in the
    // left half's range and may then be moved right by `shift`.
    struct Region {
        float xMin, xMax, yMin, yMax, shift;
    };

    // Draws the hole's height: the upper piece's length is uniform between
    // the inner edges of the top and bottom walls, less the hole.
    template <class Engine>
    TelegraphBox(unsigned screenWidth, unsigned screenHeight, float holeFraction, Engine& engine)
        : TelegraphBox(screenWidth, screenHeight, holeFraction)
    {
        std::uniform_real_distribution<float> upperPiece(
            wallThickness, boxSide - wallThickness - holeWidth);
        placeHole(upperPiece(engine));
    }

    // x of the partition's left edge.
    float partitionLeft() const;
    Region startRegion(float particleRadius) const;

private:
    TelegraphBox(unsigned screenWidth, unsigned screenHeight, float holeFraction);
    void placeHole(float upperLength);
    void buildWalls();
    void buildSegments();
    void buildHalves();
};

// How many particles share the box with the tracked one: 400 / radius,
// truncated. A radius that is not above 0 gives none; one so small that the
// count does not fit in 64 bits gives the largest count.
std::size_t otherParticleCount(float particleRadius);

// A coin that moves a started particle into the right half.
template <class Engine>
float startX(const TelegraphBox::Region& region, float drawnX, Engine& engine)
{
    std::bernoulli_distribution toRightHalf(0.5);
    return toRightHalf(engine) ? drawnX + region.shift : drawnX;
}

// The tracked particle: y, x, the horizontal velocity, then the coin. Its
// vertical velocity completes the speed and is never negative.
template <class Engine>
Particle trackedStart(const TelegraphBox& box, float radius, float speed, sf::Color color,
                      Engine& engine)
{
    const TelegraphBox::Region region = box.startRegion(radius);
    std::uniform_real_distribution<float> yDraw(region.yMin, region.yMax);
    std::uniform_real_distribution<float> xDraw(region.xMin, region.xMax);
    std::uniform_real_distribution<float> velocityDraw(-speed, speed);

    const float y = yDraw(engine);
    const float drawnX = xDraw(engine);
    const float vx = velocityDraw(engine);
    const float vy = std::sqrt(speed * speed - vx * vx);
    const float x = startX(region, drawnX, engine);
    return Particle({x, y}, {vx, vy}, radius, color, circlePointCount);
}

// The other particles, each drawn as: vy, vx, y, x, the coin. They may
// overlap each other and the walls. Throws ParticlesDoNotFit when they do
// not fit in memory.
template <class Engine>
std::vector<Particle> otherStart(const TelegraphBox& box, float radius, float speed,
                                 sf::Color color, Engine& engine)
{
    const TelegraphBox::Region region = box.startRegion(radius);
    std::uniform_real_distribution<float> yDraw(region.yMin, region.yMax);
    std::uniform_real_distribution<float> xDraw(region.xMin, region.xMax);
    std::uniform_real_distribution<float> velocityDraw(-speed, speed);

    return makeParticles(otherParticleCount(radius), [&] {
        const float vy = velocityDraw(engine);
        const float vx = velocityDraw(engine);
        const float y = yDraw(engine);
        const float drawnX = xDraw(engine);
        const float x = startX(region, drawnX, engine);
        return Particle({x, y}, {vx, vy}, radius, color, circlePointCount);
    });
}
