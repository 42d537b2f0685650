/*
 * Builds and draws the parts that the demonstrations' windows share: layout, plot panel, buttons,
 * discs and the gnuplot link. Construction derives them from the monitor's size and the
 * demonstration's table row. The window thread then calls the drawing steps in the order of a
 * frame, while the plot texture, shared through RunControl, is touched only under its mutex here.
 */
#include "DemonstrationWindow.h"

#include "DemonstrationTable.h"
#include "PlottingProgram.h"

#include <SFML/Graphics/Image.hpp>

#include <mutex>

namespace {

// Returns the font by value so that it can be loaded in the constructor's initialiser list, before
// the plot and the controls are given it.
sf::Font loadedFont()
{
    sf::Font font;
    font.loadFromFile(fontPath);
    return font;
}

const sf::Color blankColour = sf::Color::White;

}  // namespace

// Members are initialised in the order of their declaration, and each uses earlier ones: the
// layout needs the monitor, the plot and controls need the layout and font, and gnuplot needs the
// row and the plot. Reordering the fields would hand over unready objects.
DemonstrationWindow::DemonstrationWindow(const MonitorArea& monitor_, int number,
                                         Language language, sf::Vector2f plotAreaPosition,
                                         LabelOffsets labelOffsets)
    : monitor(monitor_),
      row(demonstration(number)),
      texts(modeTexts(number, language)),
      font(loadedFont()),
      layout(computeLayout(static_cast<float>(monitor.width), static_cast<float>(monitor.height),
                           plotAreaPosition, labelOffsets)),
      plot(layout, texts.plot, font),
      controls(layout, demonstrationTexts(language).buttons, font),
      gnuplot(row.scriptPath,
              plottingProgram(plot, demonstrationTexts(language).gnuplotMissing, font))
{
}

void DemonstrationWindow::placeResult(sf::Text& result, const sf::Text& caption, float top,
                                      const std::string& widest) const
{
    placeBesideCaption(result, caption, top, panelRight(), widest);
}

float DemonstrationWindow::panelRight() const
{
    // SFML's global bounds include the outline, so this edge lies outside the panel's fill.
    const sf::FloatRect panel = plot.plotPanel.getGlobalBounds();
    return panel.left + panel.width;
}

void DemonstrationWindow::keepButtonsBelow(float resultsBottom)
{
    // With results ending at 700 and a gap of 4 pixels, the buttons are asked to stay below 704.
    controls.keepBelow(resultsBottom + resultsGapPixels, static_cast<float>(monitor.height));
}

PlotPicture DemonstrationWindow::picture() const
{
    const sf::Vector2u size = plot.pictureSize();
    // The size comes from the plot area, but the text size follows the monitor's height.
    return {size.x, size.y, plotTextPixels(static_cast<float>(monitor.height))};
}

void DemonstrationWindow::resetPlotPicture() const
{
    sf::Image blank;
    // The order matters: the blank picture is put in place first, then read back to learn its
    // size. A failure, or a size that already fits, ends the work here.
    if (!resetPlotImage() || !blank.loadFromFile(plotImagePath) ||
        blank.getSize() == plot.pictureSize())
        return;
    // Otherwise a plain picture of the plot area's exact size replaces it.
    const sf::Vector2u size = plot.pictureSize();
    blank.create(size.x, size.y, blankColour);
    blank.saveToFile(plotImagePath);
}

void DemonstrationWindow::bindPlot(RunControl& run)
{
    std::lock_guard<std::mutex> lock(run.plotMutex);
    plot.bind(run.plotTexture);
}

void DemonstrationWindow::clear(sf::RenderWindow& window) const
{
    window.clear(backgroundColor);
}

void DemonstrationWindow::drawPanel(sf::RenderWindow& window) const
{
    window.draw(plot.plotPanel);
}

void DemonstrationWindow::drawDiscsAndWalls(sf::RenderWindow& window,
                                            const std::vector<Particle>& particles,
                                            const std::vector<Wall>& walls)
{
    // The batch is refilled every frame because the discs have moved. Walls come after the discs
    // and so cover them where they overlap.
    discs.clear();
    for (const Particle& p : particles)
        discs.add(p.shape);
    discs.draw(window);
    for (const Wall& w : walls)
        window.draw(w.shape);
}

void DemonstrationWindow::drawPlot(sf::RenderWindow& window, RunControl& run) const
{
    {
        // The plot area draws the shared texture, so the lock spans that one call; the labels are
        // drawn after it is released.
        std::lock_guard<std::mutex> lock(run.plotMutex);
        window.draw(plot.plotArea);
    }
    plot.drawLabels(window);
}

void DemonstrationWindow::drawControlsAndShow(sf::RenderWindow& window) const
{
    controls.draw(window);
    window.display();
}
