#pragma once

#include "DemonstrationTable.h"
#include "DemonstrationTexts.h"
#include "DemonstrationWindow.h"
#include "MeanStay.h"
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
    // The mean stay in a half measured from the signal so far, shown under
    // the panel beside the theory's 1/nu (a dash until the particle has
    // changed sides).
    const Language language;
    MeanStay stay;
    const double theoryStay;  // seconds
    sf::Text stayLine;

    // Every random choice of the start comes from `engine`, which lives only
    // for the construction.
    TelegraphAnimation(const MonitorArea& monitor, std::size_t frameRate, float particleRadius,
                       float speed, float holeFraction, Language language,
                       std::mt19937&& engine);

    void frameWork(StatisticsFile& signal, int& lastSide);
    void showStay();
    void drawFrame(sf::RenderWindow& target);
};

// Where the plot area stands beside the box: eight wall thicknesses right
// of the right wall's left edge, a tenth of the height down.
sf::Vector2f telegraphPlotAreaPosition(const TelegraphBox& box, float screenHeight);

// "Среднее время в половине: 6.1 ± 1.9 с, по теории 1/ν = 5.3 с": the
// measured mean stay with its standard error (a dash for a `seconds` that
// is no number: no change of side yet), and the theory's where it is a
// finite time.
std::string meanStayText(double seconds, double error, double theory, Language language);

// The widest such line the window makes room for.
std::string widestMeanStayText(Language language);
