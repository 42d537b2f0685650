#include "PlotView.h"

#include "WindowText.h"

namespace {

const sf::Color panelFill{255, 255, 255, 255};
const sf::Color panelOutline{30, 144, 255, 255};
const float panelOutlineThickness = 15.0f;
const float countLabelRotation = 270.0f;
// The note's character size and left margin, as shares of the plot area's height and width.
const float noteHeightShare = 0.05f;
const float noteMarginShare = 0.05f;

}  // namespace

PlotView::PlotView(const WindowLayout& layout, const PlotTexts& texts, const sf::Font& font)
{
    plotPanel.setPosition(layout.plotPanelPosition);
    plotPanel.setSize(layout.plotPanelSize);
    plotPanel.setFillColor(panelFill);
    plotPanel.setOutlineColor(panelOutline);
    plotPanel.setOutlineThickness(panelOutlineThickness);

    plotArea.setPosition(layout.plotAreaPosition);
    plotArea.setSize(layout.plotAreaSize);

    const unsigned size = layout.labelCharacterSize;
    setUpText(timeAxisLabel, texts.timeAxis, layout.timeAxisLabel, size, font);
    setUpText(countAxisLabel, texts.countAxis, layout.countAxisLabel, size, font);
    countAxisLabel.setRotation(countLabelRotation);
    setUpText(plotTitle, texts.title, layout.plotTitle, size, font);
}

void PlotView::bind(const sf::Texture& texture)
{
    plotArea.setTexture(&texture);
    const sf::Vector2u size = texture.getSize();
    const sf::IntRect whole(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    if (plotArea.getTextureRect() != whole)
        plotArea.setTextureRect(whole);
}

void PlotView::showNote(const std::string& text, const sf::Font& font)
{
    const sf::Vector2f area = plotArea.getSize();
    const unsigned size = static_cast<unsigned>(area.y * noteHeightShare);
    const sf::Vector2f position = plotArea.getPosition() +
                                  sf::Vector2f(area.x * noteMarginShare, (area.y - size) / 2.0f);
    setUpText(note, text, position, size, font);
}

void PlotView::drawLabels(sf::RenderWindow& window) const
{
    window.draw(timeAxisLabel);
    window.draw(countAxisLabel);
    window.draw(plotTitle);
    window.draw(note);
}
