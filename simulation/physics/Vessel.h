#pragma once

#include "Particle.h"
#include "Wall.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <array>
#include <cstddef>
#include <vector>

// The vessel of the decay and arrival demonstrations: a square large volume
// with a small square, turned by 45 degrees, set into its top-left corner.
// The small square's side that faces the large volume (the partition) has a
// hole in its middle. All lengths are window pixels.
class Vessel {
public:
    // The faces, by their place in `walls`. Each side of the small square is
    // two faces: the outer one sends discs out of the small volume, the
    // inner one into it. The partition is two pieces with the hole between.
    enum Face : std::size_t {
        upperLeftOuter,
        upperLeftInner,
        lowerLeftInner,
        lowerLeftOuter,
        upperRightInner,
        upperRightOuter,
        bottomPieceInner,   // the partition piece at the small square's bottom corner
        bottomPieceOuter,
        rightPieceInner,    // the partition piece at its right corner
        rightPieceOuter,
        bottomPieceHoleEdge,
        rightPieceHoleEdge,
        largeLeftWall,
        largeBottomWall,
        largeRightWall,
        largeTopWall,
        wallCount
    };
    static constexpr int noTwin = -1;

    sf::Color wallColor{220, 20, 60, 255};
    sf::Color smallVolumeTint{255, 0, 0, 50};
    sf::Color largeVolumeTint{135, 206, 235, 150};

    float marginX;               // x0
    float marginY;               // y0
    float wallThickness;         // t: one face of a small-square side
    float smallVolumeSide;       // a
    float holeWidth;             // h
    float partitionPieceLength;  // g = (a - h) / 2
    float largeVolumeSide;       // L
    float largeWallLength;       // L - a/sqrt2

    // The faces in the order of the collision pass (see Face).
    std::vector<Wall> walls;
    // For each face, the index of the other face of the same small-square
    // side (the two faces of one side), or noTwin.
    std::array<int, wallCount> twinFace;
    // The faces' back edges, which no disc may pass (keepFromPassingFaces).
    // Where the large volume's left and top walls meet the small square's
    // sides, the 45 degree band of the side's outer face (t deep, so the
    // wall's back edge ends sqrt(2) t short of the side's back edge) is
    // closed by the wall's back edge going on that far.
    std::vector<FaceBack> faceBacks;

    sf::RectangleShape smallVolumeShape;
    sf::RectangleShape largeVolumeShape;

    // Bounds of the rotated coordinates sum = x + y and difference = x - y.
    struct Region {
        float sumMin, sumMax, differenceMin, differenceMax;
    };

    Vessel(unsigned screenWidth, unsigned screenHeight, float smallVolumeFraction,
           float holeFraction);

    // True when (x, y) counts as inside the small volume; bounds inclusive.
    bool inSmallVolume(sf::Vector2f point) const;
    std::size_t countInSmallVolume(const std::vector<Particle>& particles) const;

    // Whether every length, wall corner and membership bound is a finite
    // number: fractions far beyond the screen make the geometry overflow.
    bool isFinite() const;

    // Whether a centre lies within the vessel's outline, the small square or
    // the large square as drawn: a disc whose centre is not has left it.
    bool holds(sf::Vector2f point) const;
    std::size_t countOutside(const std::vector<Particle>& particles) const;

    // The longest step per frame at which the frame step holds every disc, a
    // quarter of the small square's side (see keepFromPassingFaces).
    float heldStep() const { return smallVolumeSide / 4; }

    // The membership bounds themselves.
    const Region& smallVolumeRegion() const { return membership_; }

    // Where the random start may place the centre of a disc of this radius.
    Region startRegion(float particleRadius) const;

    // The start that fills the whole vessel: the centre of a disc of this
    // radius may lie inside the small volume or in the large volume, wherever
    // the disc, as the overlap test sees it (its bounding square), clears
    // every face by a pixel. `fillBounds` is the box around both.
    bool inFillRegion(sf::Vector2f centre, float particleRadius) const;
    sf::FloatRect fillBounds(float particleRadius) const;

private:
    Region membership_;

    void buildWalls();
    void buildOverlays();
};
