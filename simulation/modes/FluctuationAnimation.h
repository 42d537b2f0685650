#pragma once

#include "DemonstrationTable.h"
#include "DemonstrationTexts.h"
#include "DemonstrationWindow.h"
#include "FluctuationMode.h"
#include "Particle.h"
#include "PrimaryMonitor.h"
#include "RunControl.h"
#include "StatisticsFile.h"
#include "Vessel.h"
#include "VesselOverlays.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Mode 5, number fluctuations: the discs start spread over both volumes and
// the small volume's count is recorded at every counting tick. The plot
// beside the vessel shows how often each count was seen against the
// binomial law; below it, the counts' variance against the law's (narrowed
// for hard discs) and their correlation time against the relaxation time of
// the two volumes' exchange.
class FluctuationAnimation {
public:
    static constexpr const Demonstration& row = demonstrationOf(RunKind::Fluctuation);

    FluctuationAnimation(const MonitorArea& monitor, std::size_t frameRate,
                         std::size_t particleCount, float particleRadius, float maxInitialSpeed,
                         float smallVolumeFraction, float holeFraction,
                         Language language = Language::Russian);

    // The window thread's body: animates until the window is closed.
    void runWindow();
    // The plot refresher, run on the main thread; returns after the join.
    void refreshPlot();

    // The run structure; `main` moves the window thread into it.
    RunControl run;

    Vessel vessel;
    std::vector<Particle> particles;
    const fluctuation::Theory theory;
    std::vector<std::uint64_t> counts;  // the window thread's
    std::vector<double> timesSeen;      // of each count 0..N, the window thread's
    const std::vector<double> law;      // B(N, p) at each count 0..N

    DemonstrationWindow window;

    // The two lines below the plot, for the tests of the layout.
    sf::Text varianceLine;
    sf::Text timeLine;

private:
    VesselOverlays overlays;
    const Language language;

    void frameWork(StatisticsFile& statistics);
    // The lines anew, broken to the panel's width (a dash for a value not yet measured).
    void showVariance(double measured);
    void showCorrelationTime(double measured);
    void record(StatisticsFile& statistics);
    void drawFrame(sf::RenderWindow& target);
};

// "Дисперсия: 10.7 (закон: 10.4)": the measured variance (a dash before two
// counts) and the law's, with one decimal.
std::string varianceText(double measured, double law, Language language);
// "Время корреляции: 2.4 с (теория: 2.9 с)": the measured time (a dash
// while the autocorrelation has not fallen to 1/e) and the theory's.
std::string correlationTimeText(double measured, double theory, Language language);
