#pragma once

#include "DemonstrationWindow.h"
#include "Particle.h"
#include "RunControl.h"
#include "Vessel.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <initializer_list>
#include <vector>

// The vessel's two tinted volumes as the demonstrations in it draw them:
// each overlay is opaque, its tint laid over white.
struct VesselOverlays {
    sf::RectangleShape largeVolumeUnderlay;
    sf::RectangleShape smallVolumeUnderlay;

    explicit VesselOverlays(const Vessel& vessel);

    // The large volume, then the small one.
    void draw(sf::RenderWindow& window, const Vessel& vessel) const;
};

// A frame of a demonstration in the vessel, in the window's drawing order:
// the background, the volumes, the panel, the discs and the walls, the plot,
// the demonstration's `texts`, the buttons; then it is shown.
void drawVesselFrame(sf::RenderWindow& target, DemonstrationWindow& window,
                     const VesselOverlays& overlays, const Vessel& vessel,
                     const std::vector<Particle>& particles, RunControl& run,
                     std::initializer_list<const sf::Text*> texts);
