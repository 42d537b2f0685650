/*
 * Lays each volume's tint over a white copy of its shape and fixes the layer order of a frame. The
 * copies are taken once, at construction, so a vessel whose volumes later move or resize needs new
 * overlays.
 */
#include "VesselOverlays.h"

namespace {

sf::RectangleShape whiteCopy(const sf::RectangleShape& shape)
{
    sf::RectangleShape copy = shape;
    copy.setFillColor(sf::Color::White);
    return copy;
}

}  // namespace

VesselOverlays::VesselOverlays(const Vessel& vessel)
    : largeVolumeUnderlay(whiteCopy(vessel.largeVolumeShape)),
      smallVolumeUnderlay(whiteCopy(vessel.smallVolumeShape))
{
}

void VesselOverlays::draw(sf::RenderWindow& window, const Vessel& vessel) const
{
    window.draw(largeVolumeUnderlay);
    window.draw(vessel.largeVolumeShape);
    // Drawn after the large tint, so where the two volumes overlap the white hides it and the
    // small one keeps its own colour.
    window.draw(smallVolumeUnderlay);
    window.draw(vessel.smallVolumeShape);
}

void drawVesselFrame(sf::RenderWindow& target, DemonstrationWindow& window,
                     const VesselOverlays& overlays, const Vessel& vessel,
                     const std::vector<Particle>& particles, RunControl& run,
                     std::initializer_list<const sf::Text*> texts)
{
    window.clear(target);
    overlays.draw(target, vessel);
    window.drawPanel(target);
    window.drawDiscsAndWalls(target, particles, vessel.walls);
    window.drawPlot(target, run);
    for (const sf::Text* text : texts)
        target.draw(*text);
    window.drawControlsAndShow(target);
}
