/*
 * Derives the plot area's position from the large volume's right wall.
 */
#include "GasAnimation.h"

sf::Vector2f gasPlotAreaPosition(const Vessel& vessel, float screenHeight)
{
    const float rightWallX = vessel.walls[Vessel::largeRightWall].shape.getPosition().x;
    return plotAreaBesideWall(rightWallX, vessel.wallThickness, screenHeight);
}
