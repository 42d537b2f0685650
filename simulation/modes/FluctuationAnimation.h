#pragma once

#include "DemonstrationTable.h"
#include "DemonstrationTexts.h"
#include "DemonstrationWindow.h"
#include "FluctuationMode.h"
#include "CountSeries.h"
#include "Particle.h"
#include "PrimaryMonitor.h"
#include "RunControl.h"
#include "StatisticsFile.h"
#include "Vessel.h"
#include "VesselOverlays.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// What a result line says of its value: the seconds before the counts
// begin, or the value with its standard error (NaN while too few counts).
struct Reading {
    double secondsToWait = 0;
    double value = NAN;
    double error = NAN;
};

// Mode 5, number fluctuations: the discs start spread over both volumes and,
// once the gas has settled, the small volume's count is recorded at every
// counting tick. The plot beside the vessel shows how often each count was
// seen against the law of the count (the binomial law narrowed for crowded
// discs) with the scatter expected of so many correlated counts; below it,
// the counts' variance with its standard error against the law's, and their
// correlation time with its standard error.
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
    const fluctuation::LawReach reach;       // whether the law holds for this gas
    const std::size_t lags;                  // the estimate's window, in ticks
    std::vector<std::uint64_t> counts;       // the settled ticks', the window thread's
    std::vector<double> timesSeen;           // of each count 0..N, the window thread's
    countseries::SeriesEstimate estimate;    // from `counts`, the window thread's
    const std::vector<double> law;           // the law of the count at each count 0..N

    DemonstrationWindow window;

    // The lines below the plot, for the tests of the layout.
    sf::Text varianceLine;
    sf::Text timeLine;
    sf::Text settledLine;

private:
    VesselOverlays overlays;
    const Language language;

    void frameWork(StatisticsFile& statistics);
    // The two result lines anew, `seconds` into the run, broken to the panel's width.
    void showValues(double seconds);
    float lowestLineAtTheWidest() const;
    static std::vector<Reading> widestReadings();
    static Reading widestLike(const Reading& r);
    void record(StatisticsFile& statistics);
    void drawFrame(sf::RenderWindow& target);
};

// "Дисперсия: 10.7 ± 1.2 (закон: 10.4)": the measured variance with its
// standard error, or the seconds before the counts begin, or that there are
// too few counts yet; then the law's variance, or why there is no law.
std::string varianceText(const Reading& measured, double law, fluctuation::LawReach reach,
                         Language language);
// "Время корреляции: 2.4 ± 0.5 секунд (теория не подтвердилась)": the
// measured time likewise, then that long runs confirm no theory of it over
// the launcher's range (docs/physics.md, "Correlation time").
std::string correlationTimeText(const Reading& measured, Language language);
// "Отсчёты после первых 30 с": from when the counts are judged.
std::string settledText(Language language);
