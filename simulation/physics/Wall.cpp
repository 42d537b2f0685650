#include "Wall.h"

#include "ShapesIntersect.h"

bool touches(const Particle& particle, const Wall& wall)
{
    return shapesIntersect(particle.shape, wall.shape);
}

void reflectFromWall(Particle& particle, const Wall& wall)
{
    sf::Vector2f& v = particle.velocity;
    const float s = v.x * wall.normal.x + v.y * wall.normal.y;
    if (s < 0.0f)
        v -= 2.0f * s * wall.normal;
}
