#pragma once

#include "DemonstrationTable.h"
#include "DemonstrationTexts.h"
#include "DemonstrationWindow.h"
#include "Particle.h"
#include "PrimaryMonitor.h"
#include "RunControl.h"
#include "StatisticsFile.h"
#include "TelegraphBox.h"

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
    // Its row of the table: its number, files and texts.
    static constexpr const Demonstration& row = demonstrationOf(RunKind::Telegraph);
    static constexpr int demonstrationNumber = row.number;

    // `monitor`: the area the window covers (the primary monitor in the
    // program); every size follows from its size.
    TelegraphAnimation(const MonitorArea& monitor, std::size_t frameRate, float particleRadius,
                       float speed, float holeFraction, Language language = Language::Russian);

    // The window thread's body: animates until the window is closed.
    void runWindow();
    // The plot refresher, run on the main thread; returns after the join.
    void refreshPlot();

    // The members follow in the order they are built; what only the class
    // itself uses is private, what the tests of the start and the layout
    // look at is public.

    // The run structure; `main` moves the window thread into it.
    RunControl run;

    TelegraphBox box;
    Particle trackedParticle;
    std::vector<Particle> particles;

    DemonstrationWindow window;
    // Under the panel: which side is which, and why the signal stays where
    // it is when the disc cannot cross (TelegraphNotes.h).
    sf::Text sidesNote;
    sf::Text passageNote;

private:
    // Every random choice of the start comes from `engine`, which lives only
    // for the construction.
    TelegraphAnimation(const MonitorArea& monitor, std::size_t frameRate, float particleRadius,
                       float speed, float holeFraction, Language language,
                       std::mt19937&& engine);

    void frameWork(StatisticsFile& signal, int& lastSide);
    void drawFrame(sf::RenderWindow& target);
};

// Where the plot area stands beside the box: eight wall thicknesses right
// of the right wall's left edge, a tenth of the height down.
sf::Vector2f telegraphPlotAreaPosition(const TelegraphBox& box, float screenHeight);
