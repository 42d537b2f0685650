#include "Wall.h"

#include "ShapesIntersect.h"

#include <algorithm>

namespace {

// A centre that would end this close to a back edge passes it: the two faces
// of a side share their back edge, as two lines a rounding error apart, and a
// centre on it would be as near the middle of the one as of the other.
constexpr double passingMargin = 0.01;  // px

}  // namespace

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

FaceBack faceBack(const Wall& wall)
{
    FaceBack back;
    back.reflects = wall.normal.x != 0.0f || wall.normal.y != 0.0f;
    if (!back.reflects)
        return back;
    back.normalX = wall.normal.x;
    back.normalY = wall.normal.y;
    bool first = true;
    for (std::size_t i = 0; i < wall.shape.getPointCount(); ++i) {
        const sf::Vector2f c = wall.shape.getTransform().transformPoint(wall.shape.getPoint(i));
        const double along = c.x * back.normalX + c.y * back.normalY;
        const double across = -c.x * back.normalY + c.y * back.normalX;
        back.edge = first ? along : std::min(back.edge, along);
        back.from = first ? across : std::min(back.from, across);
        back.to = first ? across : std::max(back.to, across);
        first = false;
    }
    return back;
}

bool wouldPassBehind(const Particle& particle, const FaceBack& back)
{
    if (!back.reflects)
        return false;
    const sf::Vector2f now = particle.centre();
    const sf::Vector2f next = now + particle.velocity;  // as the motion pass adds it
    const double before = now.x * back.normalX + now.y * back.normalY - back.edge;
    const double after = next.x * back.normalX + next.y * back.normalY - back.edge;
    if (!(before > 0 && after < before && after < passingMargin))
        return false;
    const double acrossNow = -now.x * back.normalY + now.y * back.normalX;
    const double acrossNext = -next.x * back.normalY + next.y * back.normalX;
    const double share = before / (before - after);
    const double across = acrossNow + share * (acrossNext - acrossNow);
    return back.from <= across && across <= back.to;
}
