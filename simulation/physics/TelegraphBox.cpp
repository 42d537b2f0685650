/*
 * Lays out the box in window pixels and derives from it the walls, the partition's segments, the
 * tinted halves and the region where particles start. The constructor fixes the sizes that do not
 * depend on the hole's height; placeHole then sets the two partition lengths and builds the shapes
 * from them. Changing a size later does not update shapes already built.
 */
#include "TelegraphBox.h"

#include "VesselHeight.h"

#include <algorithm>
#include <limits>

namespace {

// Fractions of the screen width (W) and height (H).
const float marginXOfW = 0.04f;
const float marginYOfH = 0.08f;
const float wallThicknessOfH = 0.02f;
const float boxSideOfH = 0.8f;

const float otherParticlesTimesRadius = 400.0f;
// A particle drawn in the left half moves this many wall thicknesses less
// than half the box to the right when the coin says so.
const float shiftShortOfHalfInWalls = 3.0f;
// The start region's top stays this many wall thicknesses below the box's top edge.
const float startTopInWalls = 2.0f;

const sf::Vector2f noNormal{0, 0};

Wall makeWall(sf::Vector2f position, sf::Vector2f size, sf::Vector2f normal, sf::Color color)
{
    Wall wall{sf::RectangleShape(size), normal};
    wall.shape.setPosition(position);
    wall.shape.setFillColor(color);
    return wall;
}

sf::RectangleShape makeHalf(sf::Vector2f position, sf::Vector2f size, sf::Color tint)
{
    sf::RectangleShape half(size);
    half.setPosition(position);
    half.setFillColor(tint);
    return half;
}

}  // namespace

TelegraphBox::TelegraphBox(unsigned screenWidth, unsigned screenHeight, float holeFraction)
{
    const float W = static_cast<float>(screenWidth);
    const float H = static_cast<float>(screenHeight);
    // The box's sizes follow the height it is drawn for (narrower on a narrow screen).
    const float boxHeight = static_cast<float>(vesselHeight(W, H));
    marginX = marginXOfW * W;
    marginY = marginYOfH * H;
    wallThickness = wallThicknessOfH * boxHeight;
    boxSide = boxSideOfH * boxHeight;
    // A hole can open at most the whole inside of the partition.
    holeWidth = std::clamp(holeFraction * boxHeight, 0.0f, boxSide - 2 * wallThickness);
    centreLine = marginX + boxSide * 0.5f;
}

void TelegraphBox::placeHole(float upperLength)
{
    upperPieceLength = upperLength;
    // The two pieces and the hole add up to boxSide: 800 - 300 - 100 leaves 400. An upper length
    // of at most boxSide - wallThickness - holeWidth keeps this piece at least one wall thick.
    lowerPieceLength = boxSide - upperPieceLength - holeWidth;
    // The walls come first, because buildSegments reads the positions of the two pieces from them.
    buildWalls();
    buildSegments();
    buildHalves();
}

float TelegraphBox::partitionLeft() const
{
    return marginX + boxSide * 0.5f - wallThickness * 0.5f;
}

void TelegraphBox::buildWalls()
{
    const float x0 = marginX, y0 = marginY, t = wallThickness, L = boxSide;
    const float xp = partitionLeft();
    // The order must match Face, whose values index this list. The outer walls' normals point into
    // the box.
    walls = {
        makeWall({x0, y0}, {t, L}, {1, 0}, wallColor),
        makeWall({x0, y0 + L - t}, {L, t}, {0, -1}, wallColor),
        makeWall({x0 + L - t, y0}, {t, L}, {-1, 0}, wallColor),
        makeWall({x0, y0}, {L, t}, {0, 1}, wallColor),
        makeWall({xp, y0}, {t, upperPieceLength}, noNormal, wallColor),
        makeWall({xp, y0 + upperPieceLength + holeWidth}, {t, lowerPieceLength}, noNormal,
                 wallColor),
    };
}

void TelegraphBox::buildSegments()
{
    const float t = wallThickness, hu = upperPieceLength, hl = lowerPieceLength;
    const sf::Vector2f upper = walls[upperPiece].shape.getPosition();
    const sf::Vector2f lower = walls[lowerPiece].shape.getPosition();
    const float xu = upper.x, yu = upper.y, xl = lower.x, yl = lower.y;
    // The side faces leave out the stretch of one wall thickness where a piece runs inside the top
    // or bottom wall. The two end faces border the hole, with normals pointing into it.
    segments = {
        {{-1, 0}, {xu, yu + t}, {xu, yu + hu}},
        {{0, 1}, {xu, yu + hu}, {xu + t, yu + hu}},
        {{1, 0}, {xu + t, yu + hu}, {xu + t, yu + t}},
        {{-1, 0}, {xl, yl}, {xl, yl + hl - t}},
        {{0, -1}, {xl, yl}, {xl + t, yl}},
        {{1, 0}, {xl + t, yl}, {xl + t, yl + hl - t}},
    };
}

void TelegraphBox::buildHalves()
{
    const float x0 = marginX, y0 = marginY, t = wallThickness, L = boxSide;
    const sf::Vector2f halfSize{L * 0.5f - t, L - 2 * t};
    // Each half ends at the centre line, not at the partition's face, so the two tints meet behind
    // the partition. For side 800 and thickness 20 each is 380 wide.
    leftHalfShape = makeHalf({x0 + t, y0 + t}, halfSize, leftHalfTint);
    rightHalfShape = makeHalf({x0 + L * 0.5f, y0 + t}, halfSize, rightHalfTint);
}

TelegraphBox::Region TelegraphBox::startRegion(float r) const
{
    const float x0 = marginX, y0 = marginY, t = wallThickness, L = boxSide;
    // The x range starts at the box's outer edge, so a disc may begin overlapping the left wall.
    // For side 800, thickness 20 and radius 5, centres lie from 5 to 385 in x and from 45 to 775
    // in y, measured from the box's corner.
    return {x0 + r, partitionLeft() - r, y0 + startTopInWalls * t + r, (y0 + L - t) - r,
            L * 0.5f - shiftShortOfHalfInWalls * t};
}

std::size_t otherParticleCount(float particleRadius)
{
    // Written as a negation so that a NaN radius also gives 0.
    if (!(particleRadius > 0.0f))
        return 0;
    const float count = otherParticlesTimesRadius / particleRadius;
    const float beyondEveryCount = 18446744073709551616.0f;  // 2^64
    // A float of 2^64 or more cannot be converted to a 64-bit count, so it is caught before the
    // cast. Radius 3 gives 133.3, truncated to 133.
    if (count >= beyondEveryCount)
        return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(count);
}
