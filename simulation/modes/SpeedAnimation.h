#pragma once

#include "DemonstrationTable.h"
#include "DemonstrationTexts.h"
#include "DemonstrationWindow.h"
#include "Particle.h"
#include "PrimaryMonitor.h"
#include "RunControl.h"
#include "SpeedTick.h"
#include "StatisticsFile.h"
#include "Vessel.h"
#include "VesselOverlays.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

// Mode 4, the speed distribution: the discs fill the whole vessel with the
// start's square velocities, and the plot beside it shows their speeds at
// every counting tick against the start's and Maxwell's law. Below the plot:
// the time at which the speeds first agree with the law (Kolmogorov-Smirnov
// at the 1 % level), and the mean free time of kinetic theory beside the
// time between the collisions the program makes, counted as the gas moves.
class SpeedAnimation {
public:
    static constexpr int demonstrationNumber = speedDemonstrationNumber;
    // Its row of the demonstration table: its files and texts.
    static constexpr const Demonstration& row = demonstration(demonstrationNumber);

    // `monitor`: the area the window covers (the primary monitor in the
    // program); every size follows from its size.
    SpeedAnimation(const MonitorArea& monitor, std::size_t frameRate, std::size_t particleCount,
                   float particleRadius, float maxInitialSpeed,
                   Language language = Language::Russian);

    // The window thread's body: animates until the window is closed.
    void runWindow();
    // The plot refresher, run on the main thread; returns after the join.
    void refreshPlot();

    // The run structure; `main` moves the window thread into it.
    RunControl run;

    Vessel vessel;
    std::vector<Particle> particles;
    // Set up by the constructor; then the window thread's alone, but for
    // the mean square speed and the histogram's end, which the script reads
    // and which never change.
    SpeedState speeds;

    DemonstrationWindow window;

    // The texts below the plot, for the tests of the layout.
    sf::Text agreementCaption;
    sf::Text agreementTime;
    sf::Text meanFreeTime;

private:
    SpeedAnimation(const MonitorArea& monitor, std::size_t frameRate, std::size_t particleCount,
                   float particleRadius, float maxInitialSpeed, Language language,
                   std::mt19937&& engine);

    VesselOverlays overlays;
    const Language language;

    void frameWork(StatisticsFile& statistics);
    // The mean free times' line as they are now, written smaller when it
    // would run past the panel's right edge.
    void showMeanFreeTime();
    void record(StatisticsFile& statistics);
    void drawFrame(sf::RenderWindow& target);
};

// The caption of the agreement time: with too few discs for the test, the
// words that say so and the least count instead.
std::string agreementCaptionText(const SpeedState& speeds, Language language);

// Where the mean free time's line stands: under the caption's two lines,
// and under the agreement time where that stands under the caption.
sf::Vector2f meanFreeTimePosition(const WindowLayout& layout, const sf::Text& agreementTime);

// "Время свободного пробега, секунд: 0.34 по теории, 0.50 в программе":
// kinetic theory's mean free time and the time between one disc's
// collisions in the program so far, with two decimals. A time that is not
// finite is left out (no discs, discs that stand still, no collision yet);
// empty when both are.
std::string meanFreeTimeText(double theory, double program, Language language);

// The widest the line may be: both times of five digits.
std::string widestMeanFreeTimeText(Language language);
