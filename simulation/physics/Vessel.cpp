#include "Vessel.h"

#include "VesselFill.h"
#include "VesselHeight.h"
#include "VesselHole.h"

#include <algorithm>
#include <cmath>

namespace {

const double sqrt2 = std::sqrt(2.0);
const float invSqrt2 = 0.70710677f;

const float fractionOfWidthForMargin = 0.01f;
const float fractionOfHeightForMargin = 0.01f;
const float fractionOfHeightForWall = static_cast<float>(vesselWallOfHeight);
const float turnedDegrees = 315.0f;

Wall makeWall(double x, double y, float width, float height, float rotation,
              sf::Vector2f normal, sf::Color color)
{
    Wall wall;
    wall.shape.setPosition(static_cast<float>(x), static_cast<float>(y));
    wall.shape.setSize({width, height});
    wall.shape.setRotation(rotation);
    wall.shape.setFillColor(color);
    wall.normal = normal;
    return wall;
}

}  // namespace

Vessel::Vessel(unsigned screenWidth, unsigned screenHeight, float smallVolumeFraction,
               float holeFraction)
{
    const float W = static_cast<float>(screenWidth);
    const float H = static_cast<float>(screenHeight);
    // The vessel's sizes follow the height it is drawn for (narrower on a narrow screen).
    const float height = static_cast<float>(vesselHeight(W, H));
    marginX = fractionOfWidthForMargin * W;
    marginY = fractionOfHeightForMargin * H;
    wallThickness = fractionOfHeightForWall * height;
    smallVolumeSide = smallVolumeFraction * height;
    holeWidth = holeFraction * height;
    partitionPieceLength = (smallVolumeSide - holeWidth) / 2;
    largeVolumeSide = largeVolumeSideInHeights * height;
    largeWallLength = static_cast<float>(largeVolumeSide - smallVolumeSide / sqrt2);

    const double x0 = marginX, y0 = marginY, a = smallVolumeSide, t = wallThickness;
    const double s1 = x0 + y0 + a / sqrt2;
    const double s2 = s1 + sqrt2 * a;
    const double d1 = x0 - y0 - a / sqrt2;
    const double d2 = x0 - y0 + a / sqrt2;
    membership_ = {static_cast<float>(s1 + sqrt2 * t), static_cast<float>(s2 + sqrt2 * t),
                   static_cast<float>(d1 + sqrt2 * t), static_cast<float>(d2 - sqrt2 * t)};

    buildWalls();
    buildOverlays();
}

void Vessel::buildWalls()
{
    const double x0 = marginX, y0 = marginY, a = smallVolumeSide, t = wallThickness;
    const double g = partitionPieceLength, h = holeWidth, L = largeVolumeSide;
    const float af = smallVolumeSide, tf = wallThickness, gf = partitionPieceLength;
    const float Lf = largeVolumeSide;
    const sf::Vector2f upLeft{-invSqrt2, -invSqrt2}, downRight{invSqrt2, invSqrt2};
    const sf::Vector2f upRight{invSqrt2, -invSqrt2}, downLeft{-invSqrt2, invSqrt2};
    // Where the inner faces of the two partition pieces stand: the one at the
    // small square's bottom corner, and the one at its right corner, a piece
    // and the hole further along the partition.
    const double bottomPieceX = x0 + a / sqrt2 - sqrt2 * t;
    const double bottomPieceY = y0 + sqrt2 * a - sqrt2 * t;
    const double rightPieceX = bottomPieceX + (g + h) / sqrt2;
    const double rightPieceY = bottomPieceY - (g + h) / sqrt2;
    const double cx = x0 + a / (2 * sqrt2), cy = y0 + a / (2 * sqrt2);
    const float r = turnedDegrees;
    const sf::Color c = wallColor;

    walls = {
        // upper-left side: outer face, inner face
        makeWall(x0, y0 + a / sqrt2, af, tf, r, upLeft, c),
        makeWall(x0 + t / sqrt2, y0 + a / sqrt2 + t / sqrt2, af, tf, r, downRight, c),
        // lower-left side: inner face, outer face
        makeWall(x0 + t / sqrt2, y0 + a / sqrt2 - t / sqrt2, tf, af, r, upRight, c),
        makeWall(x0, y0 + a / sqrt2, tf, af, r, downLeft, c),
        // upper-right side: inner face, outer face
        makeWall(x0 + a / sqrt2 - sqrt2 * t, y0 + sqrt2 * t, tf, af, r, downLeft, c),
        makeWall(x0 + a / sqrt2 - t / sqrt2, y0 + t / sqrt2, tf, af, r, upRight, c),
        // partition piece at the bottom corner: inner face, outer face
        makeWall(bottomPieceX, bottomPieceY, gf, tf, r, upLeft, c),
        makeWall(x0 + a / sqrt2 - t / sqrt2, y0 + sqrt2 * a - t / sqrt2, gf, tf, r, downRight, c),
        // partition piece at the right corner: inner face, outer face
        makeWall(rightPieceX, rightPieceY, gf, tf, r, upLeft, c),
        makeWall(rightPieceX + t / sqrt2, rightPieceY + t / sqrt2, gf, tf, r, downRight, c),
        // the two edges of the hole
        makeWall(bottomPieceX + (g - t) / sqrt2, bottomPieceY - (g - t) / sqrt2, tf, 2 * tf, r,
                 upRight, c),
        makeWall(rightPieceX, rightPieceY, tf, 2 * tf, r, downLeft, c),
        // large volume: left, bottom, right, top
        makeWall(cx, y0 + 3 * a / (2 * sqrt2), 2 * tf, largeWallLength, 0, {1, 0}, c),
        makeWall(cx, cy + L - 2 * t, Lf, 2 * tf, 0, {0, -1}, c),
        makeWall(cx + L - 2 * t, cy, 2 * tf, Lf, 0, {-1, 0}, c),
        makeWall(x0 + 3 * a / (2 * sqrt2), cy, largeWallLength, 2 * tf, 0, {0, 1}, c),
    };
    faceBacks.clear();
    for (const Wall& w : walls)
        faceBacks.push_back(faceBack(w));
    const double band = sqrt2 * t;
    // Along the left wall's tangent (0, 1) its start is the lowest y; along
    // the top wall's (-1, 0) its start is the highest -x.
    faceBacks[largeLeftWall].from -= band;
    faceBacks[largeTopWall].to += band;
    twinFace = {upperLeftInner,   upperLeftOuter,   lowerLeftOuter,   lowerLeftInner,
                upperRightOuter,  upperRightInner,  bottomPieceOuter, bottomPieceInner,
                rightPieceOuter,  rightPieceInner,  noTwin,           noTwin,
                noTwin,           noTwin,           noTwin,           noTwin};
}

void Vessel::buildOverlays()
{
    const double x0 = marginX, y0 = marginY, a = smallVolumeSide, t = wallThickness;

    largeVolumeShape.setPosition(static_cast<float>(x0 + a / (2 * sqrt2)),
                                 static_cast<float>(y0 + a / (2 * sqrt2)));
    largeVolumeShape.setSize({largeVolumeSide, largeVolumeSide});
    largeVolumeShape.setFillColor(largeVolumeTint);

    smallVolumeShape.setPosition(static_cast<float>(x0 + 2 * sqrt2 * t),
                                 static_cast<float>(y0 + a / sqrt2));
    const float inner = smallVolumeSide - 2 * wallThickness;
    smallVolumeShape.setSize({inner, inner});
    smallVolumeShape.setRotation(turnedDegrees);
    smallVolumeShape.setFillColor(smallVolumeTint);
}

namespace {

bool inRegion(const Vessel::Region& r, float sum, float difference)
{
    return r.sumMin <= sum && sum <= r.sumMax && r.differenceMin <= difference &&
           difference <= r.differenceMax;
}

// How far from a face the filling start keeps a disc's centre, beyond its
// reach as the overlap test sees it: a disc touching a face counts as
// overlapping it.
constexpr float fillClearance = 1.0f;

// The large volume's inside: the square less its walls (2t thick), the
// disc's radius and the clearance all round.
sf::FloatRect largeVolumeInside(const Vessel& v, float particleRadius)
{
    const sf::Vector2f corner = v.largeVolumeShape.getPosition();
    const float inset = 2 * v.wallThickness + particleRadius + fillClearance;
    const float side = v.largeVolumeSide - 2 * inset;
    return {corner.x + inset, corner.y + inset, side, side};
}

// The small square's drawn sides moved outwards by `distance` (inwards when
// it is negative), in the rotated coordinates.
Vessel::Region smallSquareMoved(const Vessel& v, double distance)
{
    const double x0 = v.marginX, y0 = v.marginY, a = v.smallVolumeSide;
    const double shift = sqrt2 * distance;
    return {static_cast<float>(x0 + y0 + a / sqrt2 - shift),
            static_cast<float>(x0 + y0 + 3 * a / sqrt2 + shift),
            static_cast<float>(x0 - y0 - a / sqrt2 - shift),
            static_cast<float>(x0 - y0 + a / sqrt2 + shift)};
}

// A disc's bounding square reaches r sqrt 2 towards the small square's
// turned faces, which lie inside its drawn sides, 2t deep.
double turnedReach(float particleRadius)
{
    return sqrt2 * particleRadius + fillClearance;
}

}  // namespace

bool Vessel::inSmallVolume(sf::Vector2f p) const
{
    return inRegion(membership_, p.x + p.y, p.x - p.y);
}

bool Vessel::holds(sf::Vector2f p) const
{
    if (inRegion(smallSquareMoved(*this, 0), p.x + p.y, p.x - p.y))
        return true;
    const sf::Vector2f corner = largeVolumeShape.getPosition();
    return corner.x <= p.x && p.x <= corner.x + largeVolumeSide && corner.y <= p.y &&
           p.y <= corner.y + largeVolumeSide;
}

std::size_t Vessel::countOutside(const std::vector<Particle>& particles) const
{
    std::size_t n = 0;
    for (const Particle& p : particles)
        if (!holds(p.centre()))
            ++n;
    return n;
}

std::size_t Vessel::countInSmallVolume(const std::vector<Particle>& particles) const
{
    std::size_t n = 0;
    for (const Particle& p : particles)
        if (inSmallVolume(p.centre()))
            ++n;
    return n;
}

Vessel::Region Vessel::startRegion(float particleRadius) const
{
    const double x0 = marginX, y0 = marginY, a = smallVolumeSide;
    const double inset = sqrt2 * (2.0 * wallThickness + particleRadius);
    const double s1 = x0 + y0 + a / sqrt2;
    const double s2 = s1 + sqrt2 * a;
    const double d1 = x0 - y0 - a / sqrt2;
    const double d2 = x0 - y0 + a / sqrt2;
    return {static_cast<float>(s1 + inset), static_cast<float>(s2 - inset),
            static_cast<float>(d1 + inset), static_cast<float>(d2 - inset)};
}

bool Vessel::inFillRegion(sf::Vector2f centre, float particleRadius) const
{
    const float sum = centre.x + centre.y;
    const float difference = centre.x - centre.y;
    const double reach = turnedReach(particleRadius);
    if (inRegion(smallSquareMoved(*this, -(2.0 * wallThickness + reach)), sum, difference))
        return true;
    const sf::FloatRect large = largeVolumeInside(*this, particleRadius);
    const bool inLarge = large.left <= centre.x && centre.x <= large.left + large.width &&
                         large.top <= centre.y && centre.y <= large.top + large.height;
    return inLarge && !inRegion(smallSquareMoved(*this, reach), sum, difference);
}

sf::FloatRect Vessel::fillBounds(float particleRadius) const
{
    const Region s = smallSquareMoved(*this, -(2.0 * wallThickness + turnedReach(particleRadius)));
    const sf::FloatRect large = largeVolumeInside(*this, particleRadius);
    const float left = std::min((s.sumMin + s.differenceMin) / 2, large.left);
    const float top = std::min((s.sumMin - s.differenceMax) / 2, large.top);
    const float right = std::max((s.sumMax + s.differenceMax) / 2, large.left + large.width);
    const float bottom = std::max((s.sumMax - s.differenceMin) / 2, large.top + large.height);
    return {left, top, right - left, bottom - top};
}

bool Vessel::isFinite() const
{
    const auto finite = [](float v) { return std::isfinite(v); };
    for (const float length : {marginX, marginY, wallThickness, smallVolumeSide, holeWidth,
                               partitionPieceLength, largeVolumeSide, largeWallLength,
                               membership_.sumMin, membership_.sumMax, membership_.differenceMin,
                               membership_.differenceMax})
        if (!finite(length))
            return false;
    for (const Wall& wall : walls)
        for (std::size_t i = 0; i < wall.shape.getPointCount(); ++i) {
            const sf::Vector2f corner = wall.shape.getTransform().transformPoint(wall.shape.getPoint(i));
            if (!finite(corner.x) || !finite(corner.y))
                return false;
        }
    return true;
}
