#pragma once

#include "CountingTick.h"
#include "DemonstrationTable.h"
#include "DemonstrationTexts.h"
#include "DemonstrationWindow.h"
#include "ModePolicy.h"
#include "Particle.h"
#include "PrimaryMonitor.h"
#include "RunControl.h"
#include "StatisticsFile.h"
#include "Vessel.h"
#include "VesselOverlays.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstddef>
#include <string>
#include <vector>

// The demonstrations in the vessel: all particles start in the small volume
// and leave it through the hole. `Mode` (DecayDemonstration or
// ArrivalDemonstration) says what is counted, fitted, tested and shown: the
// static members listed in ModePolicy.h, checked when the class is made for
// it. Everything else is shared; its members are in GasAnimation.inl.
template <class Mode>
class GasAnimation {
    static_assert(modePolicy::check<Mode>());

public:
    // `monitor`: the area the window covers (the primary monitor in the
    // program); every size follows from its size.
    GasAnimation(const MonitorArea& monitor, std::size_t frameRate, std::size_t particleCount,
                 float particleRadius, float maxInitialSpeed, float smallVolumeFraction,
                 float holeFraction, Language language = Language::Russian);

    // The window thread's body: animates until the window is closed.
    void runWindow();
    // The plot refresher, run on the main thread; returns after the join.
    void refreshPlot();

    // The run structure; `main` moves the window thread into it.
    RunControl run;

private:
    const std::size_t particleCount;

    Vessel vessel;
    std::vector<Particle> particles;
    CountingState counting;

    DemonstrationWindow window;
    sf::Text deviationCaption;
    sf::Text deviationTime;
    sf::Text fittedConstant;  // on its own line under the caption, once fitted
    VesselOverlays overlays;

    // Its statistics file, named in the demonstration table.
    const std::string statisticsPath = demonstration(Mode::number).statisticsPath;

    std::string constantText(float value, float error) const;
    void frameWork(StatisticsFile& statistics);
    // Whether the window shows the fitted constant, its curve and the time:
    // enough discs (LeastCount.h), of which some passed before the fit.
    bool judged() const;
    // The deviation time and the fitted constant, once the counting has them.
    void showResults(bool deviationWasShown);
    void drawFrame(sf::RenderWindow& target);
};

// Where the plot area stands beside the vessel: eight wall thicknesses right
// of the large volume's right wall, a tenth of the height down.
sf::Vector2f gasPlotAreaPosition(const Vessel& vessel, float screenHeight);
