#pragma once

#include "Controls.h"
#include "Demonstration.h"
#include "DemonstrationTexts.h"
#include "DiscBatch.h"
#include "FullScreenWindow.h"
#include "GnuplotProcess.h"
#include "Particle.h"
#include "PlotScript.h"
#include "PlotView.h"
#include "PrimaryMonitor.h"
#include "ResultLines.h"
#include "RunControl.h"
#include "Wall.h"
#include "WindowLayout.h"
#include "WindowText.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <chrono>
#include <string>
#include <vector>

// The colours every demonstration's window shares.
inline const sf::Color backgroundColor{220, 220, 220, 255};
inline const sf::Color particleColor{0, 0, 255, 255};
// The least room between the lowest result and the buttons' outlines, in pixels.
inline constexpr float resultsGapPixels = 4.0f;

// What every demonstration's window has: the monitor it covers, its texts and
// font, the layout with the plot panel beside the demonstration's right wall,
// the buttons, the batch that draws the discs, and the gnuplot that draws the
// plot from the demonstration's script. The demonstration draws its own
// vessel and texts between the steps below.
struct DemonstrationWindow {
    const MonitorArea monitor;
    const Demonstration& row;  // the demonstration's in the table: its files
    const ModeTexts& texts;
    sf::Font font;
    const WindowLayout layout;
    PlotView plot;
    Controls controls;
    DiscBatch discs;
    GnuplotProcess gnuplot;

    // `number`: the demonstration's in the table, which names its texts and script.
    DemonstrationWindow(const MonitorArea& monitor, int number, Language language,
                        sf::Vector2f plotAreaPosition, LabelOffsets labelOffsets);

    // Places a result below the panel right of `caption` (ResultLines.h),
    // its top at `top`, within the panel's width.
    void placeResult(sf::Text& result, const sf::Text& caption, float top,
                     const std::string& widest) const;

    // The right edge of the panel with its outline, where the results end.
    float panelRight() const;

    // Lowers the buttons under the results where these reach down to them
    // (`resultsBottom`: the lowest of the results at their widest).
    void keepButtonsBelow(float resultsBottom);

    // The picture gnuplot draws: the plot area's size, text for this screen.
    PlotPicture picture() const;

    // Copies the blank picture over the plot picture (PlotImage.h), at the
    // plot area's size: the first binding then shows it whole, neither cut
    // nor with a margin.
    void resetPlotPicture() const;

    // Opens the window over the monitor and runs the window thread's loop
    // until it has been closed: `frame(window)` does the work of a frame and
    // draws it.
    template <class Frame>
    void animate(RunControl& run, Frame frame);

    // Binds the plot texture to the plot area, under `plotMutex`.
    void bindPlot(RunControl& run);

    // A frame's drawing, in this order: the background; then the
    // demonstration's volumes; the plot panel; the discs; the walls; the plot
    // with its labels; the demonstration's texts; the buttons, and the frame
    // is shown.
    void clear(sf::RenderWindow& window) const;
    void drawPanel(sf::RenderWindow& window) const;
    void drawDiscsAndWalls(sf::RenderWindow& window, const std::vector<Particle>& particles,
                           const std::vector<Wall>& walls);
    void drawPlot(sf::RenderWindow& window, RunControl& run) const;
    void drawControlsAndShow(sf::RenderWindow& window) const;

    // The plot refresher on the main thread: `script(picture())` gives the text of
    // each pass, written to the row's script file; gnuplot draws it with the
    // row's statistics file. Returns after the window thread has been joined.
    template <class Script>
    void refreshPlot(RunControl& run, Script script, std::chrono::milliseconds refreshPeriod);
};

template <class Frame>
void DemonstrationWindow::animate(RunControl& run, Frame frame)
{
    sf::RenderWindow window;
    openFullScreenWindow(window, monitor, fromUtf8(texts.windowTitle));
    run.animate(
        window, [&] { handleEvents(window, controls, run.paused, run.windowClosing); },
        [&] { frame(window); });
}

template <class Script>
void DemonstrationWindow::refreshPlot(RunControl& run, Script script,
                                      std::chrono::milliseconds refreshPeriod)
{
    const PlotPicture drawn = picture();
    const auto writeAndGive = [&] {
        std::string text = script(drawn);
        writeScript(row.scriptPath, text);
        return text;
    };
    run.refreshPlot(writeAndGive, row.statisticsPath, gnuplot, refreshPeriod);
}
