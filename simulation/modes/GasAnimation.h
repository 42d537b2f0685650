#pragma once

#include "Controls.h"
#include "DiscBatch.h"
#include "CountingTick.h"
#include "DemonstrationTable.h"
#include "DemonstrationTexts.h"
#include "GnuplotProcess.h"
#include "ModePolicy.h"
#include "Particle.h"
#include "PlotView.h"
#include "PrimaryMonitor.h"
#include "RunControl.h"
#include "Vessel.h"
#include "WindowLayout.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstddef>
#include <string>
#include <vector>

// The demonstrations in the vessel: all particles start in the small volume
// and leave it through the hole. `Mode` (DecayMode or ArrivalMode) says what
// is counted, fitted, tested and shown: the static members listed in
// ModePolicy.h, checked when the class is made for it. Everything else is
// shared.
template <class Mode>
class GasAnimation {
    static_assert(modePolicy::check<Mode>());

public:
    GasAnimation(std::size_t frameRate, std::size_t particleCount, float particleRadius,
                 float maxInitialSpeed, float smallVolumeFraction, float holeFraction,
                 Language language = Language::Russian);

    // The window thread's body: animates until the window is closed.
    void runWindow();
    // The plot refresher, run on the main thread; returns after the join.
    void refreshPlot();

    // The run structure; `main` moves the window thread into it.
    RunControl run;

private:
    // The primary monitor, which the window covers; the screen sizes are its.
    const MonitorArea monitor;
    const std::size_t screenWidth;
    const std::size_t screenHeight;

    const sf::Color backgroundColor{220, 220, 220, 255};
    const sf::Color particleColor{0, 0, 255, 255};

    const std::size_t particleCount;
    const float particleRadius;
    const float maxInitialSpeed;
    const ModeTexts& texts;

    Vessel vessel;
    std::vector<Particle> particles;
    CountingState counting;

    sf::Font font;
    const WindowLayout layout;
    PlotView plot;
    Controls controls;
    sf::Text deviationCaption;
    sf::Text deviationTime;

    // The overlays are opaque: each tint is laid over white.
    sf::RectangleShape largeVolumeUnderlay;
    sf::RectangleShape smallVolumeUnderlay;
    // Its files, named in the demonstration table.
    const std::string statisticsPath = demonstration(Mode::number).statisticsPath;
    const std::string scriptPath = demonstration(Mode::number).scriptPath;
    GnuplotProcess gnuplot{scriptPath};
    DiscBatch discs;  // the particles, drawn with one call

    void frameWork(StatisticsFile& statistics);
    void drawFrame(sf::RenderWindow& window);
};

// Where the plot area stands beside the vessel: eight wall thicknesses right
// of the large volume's right wall, a tenth of the height down.
sf::Vector2f gasPlotAreaPosition(const Vessel& vessel, float screenHeight);
