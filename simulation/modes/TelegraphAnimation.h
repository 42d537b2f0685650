#pragma once

#include "Controls.h"
#include "DemonstrationTexts.h"
#include "DiscBatch.h"
#include "GnuplotProcess.h"
#include "Particle.h"
#include "PlotScript.h"
#include "PlotView.h"
#include "PrimaryMonitor.h"
#include "RunControl.h"
#include "StatisticsFile.h"
#include "TelegraphBox.h"
#include "WindowLayout.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <cstddef>
#include <random>
#include <vector>

// Mode 2, the telegraph signal: one tracked particle among translucent
// others in a box split into two halves. Every tenth frame the side of the
// tracked particle (+1 left, -1 right) is recorded; the plot beside the box
// shows the signal over the last 59 whole seconds.
class TelegraphAnimation {
public:
    static constexpr int demonstrationNumber = 2;  // in the demonstration table

    TelegraphAnimation(std::size_t frameRate, float particleRadius, float speed,
                       float holeFraction, Language language = Language::Russian);

    // The window thread's body: animates until the window is closed.
    void runWindow();
    // The plot refresher, run on the main thread; returns after the join.
    void refreshPlot();

    // The members follow in the order they are built; what only the class
    // itself uses is private, what the tests of the start and the layout
    // look at is public.

    // The primary monitor, which the window covers; the screen sizes are its.
    const MonitorArea monitor;
    const std::size_t screenWidth;
    const std::size_t screenHeight;

private:
    const sf::Color backgroundColor{220, 220, 220, 255};
    const sf::Color particleColor{0, 0, 255, 255};
    const sf::Color otherParticleColor{0, 0, 255, 50};

    const float particleRadius;
    const float speed;
    const ModeTexts& texts;

public:
    // The run structure; `main` moves the window thread into it.
    RunControl run;

    TelegraphBox box;
    Particle trackedParticle;
    std::vector<Particle> particles;

private:
    sf::Font font;
    const WindowLayout layout;

public:
    PlotView plot;
    Controls controls;

private:
    // Every random choice of the start comes from `engine`, which lives only
    // for the construction.
    TelegraphAnimation(std::size_t frameRate, float particleRadius, float speed,
                       float holeFraction, Language language, std::mt19937&& engine);

    void frameWork(StatisticsFile& signal, int& lastSide);
    void drawFrame(sf::RenderWindow& window);

    GnuplotProcess gnuplot{demonstration(demonstrationNumber).scriptPath};
    DiscBatch discs;  // the other particles, drawn with one call
};

// Where the plot area stands beside the box: eight wall thicknesses right
// of the right wall's left edge, a tenth of the height down.
sf::Vector2f telegraphPlotAreaPosition(const TelegraphBox& box, float screenHeight);
