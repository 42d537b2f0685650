#include "DemonstrationWindow.h"

#include "DemonstrationTable.h"
#include "PlottingProgram.h"

#include <mutex>

DemonstrationWindow::DemonstrationWindow(const MonitorArea& monitor_, int number,
                                         Language language, sf::Vector2f plotAreaPosition,
                                         LabelOffsets labelOffsets)
    : monitor(monitor_),
      texts(modeTexts(number, language)),
      layout(computeLayout(static_cast<float>(monitor.width), static_cast<float>(monitor.height),
                           plotAreaPosition, labelOffsets)),
      plot(layout, texts.plot, font),
      controls(layout, demonstrationTexts(language).buttons, font),
      gnuplot(demonstration(number).scriptPath,
              plottingProgram(plot, demonstrationTexts(language).gnuplotMissing, font))
{
    font.loadFromFile(fontPath);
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
