#include "PlotView.h"

#include "WindowText.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const sf::Color panelFill{255, 255, 255, 255};
const sf::Color panelOutline{30, 144, 255, 255};
const float countLabelRotation = 270.0f;
// The note's left and right margins, as a share of the plot area's width.
const float noteMarginShare = 0.05f;
// The room between a label and the picture, in the label's character size.
const float labelGapShare = 0.3f;

// The title's margin inside the panel's white, in its character size.
const float titleMarginShare = 0.5f;

float right(const sf::FloatRect& r) { return r.left + r.width; }

float widthOf(sf::Text text, const sf::String& lines)
{
    text.setString(lines);
    return text.getLocalBounds().width;
}

// A title wider than `room` is written anew: its words in lines that fit,
// each led by spaces that centre it under the widest (as the titles' own
// tabs do), rather than smaller.
void wrapTitle(sf::Text& title, float room)
{
    if (title.getLocalBounds().width <= room)
        return;
    std::vector<sf::String> words;
    sf::String word;
    for (sf::Uint32 c : title.getString()) {
        if (c == ' ' || c == '\t' || c == '\n') {
            if (!word.isEmpty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words.push_back(word);
    std::vector<sf::String> lines;
    for (const sf::String& w : words) {
        if (!lines.empty() && widthOf(title, lines.back() + " " + w) <= room)
            lines.back() += " " + w;
        else
            lines.push_back(w);
    }
    float widest = 0.0f;
    for (const sf::String& line : lines)
        widest = std::max(widest, widthOf(title, line));
    const float space = widthOf(title, "x x") - widthOf(title, "xx");
    sf::String wrapped;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float indent = (widest - widthOf(title, lines[i])) / 2.0f;
        if (i > 0)
            wrapped += "\n";
        wrapped += sf::String(std::string(static_cast<std::size_t>(indent / space), ' ')) + lines[i];
    }
    title.setString(wrapped);
}
float bottom(const sf::FloatRect& r) { return r.top + r.height; }

// Moves `text` by whole pixels so that its glyphs' box starts at `left`.
void placeLeftAt(sf::Text& text, float left)
{
    const float by = left - text.getGlobalBounds().left;
    text.move(std::round(by), 0.0f);
}

// Moves `text` by whole pixels so that its glyphs' box is centred on `centre`
// across (horizontally) or along (vertically) the picture.
void centreAcross(sf::Text& text, float centre)
{
    const sf::FloatRect b = text.getGlobalBounds();
    placeLeftAt(text, centre - b.width / 2.0f);
}

void centreAlong(sf::Text& text, float centre)
{
    const sf::FloatRect b = text.getGlobalBounds();
    text.move(0.0f, std::round(centre - (b.top + b.height / 2.0f)));
}

}  // namespace

PlotView::PlotView(const WindowLayout& layout, const PlotTexts& texts, const sf::Font& font)
{
    plotPanel.setPosition(layout.plotPanelPosition);
    plotPanel.setSize(layout.plotPanelSize);
    plotPanel.setFillColor(panelFill);
    plotPanel.setOutlineColor(panelOutline);
    plotPanel.setOutlineThickness(panelOutlineThickness);

    const unsigned size = layout.labelCharacterSize;
    setUpText(timeAxisLabel, texts.timeAxis, layout.timeAxisLabel, size, font);
    setUpText(countAxisLabel, texts.countAxis, layout.countAxisLabel, size, font);
    countAxisLabel.setRotation(countLabelRotation);
    setUpText(plotTitle, texts.title, layout.plotTitle, size, font);

    // The picture: right of the count axis, between the title and the time
    // axis, up to the right edge of the plot area.
    const float gap = std::ceil(labelGapShare * static_cast<float>(size));
    const float left = std::ceil(right(countAxisLabel.getGlobalBounds()) + gap);
    const float areaRight = layout.plotAreaPosition.x + layout.plotAreaSize.x;
    // The title is centred on the picture: it has the room from the
    // picture's middle to the nearer side of the panel, either way.
    const float middle = (left + std::floor(areaRight - left) / 2.0f);
    const float panelRight = layout.plotPanelPosition.x + layout.plotPanelSize.x;
    const float halfRoom = std::min(middle - layout.plotPanelPosition.x, panelRight - middle);
    wrapTitle(plotTitle, 2.0f * (halfRoom - titleMarginShare * static_cast<float>(size)));
    const float top = std::ceil(bottom(plotTitle.getGlobalBounds()) + gap);
    const float areaBottom = timeAxisLabel.getGlobalBounds().top - gap;
    const sf::Vector2f picture(std::floor(areaRight - left), std::floor(areaBottom - top));
    plotArea.setPosition(left, top);
    plotArea.setSize(picture);

    // A count axis longer than the picture is high is written smaller.
    const float length = countAxisLabel.getGlobalBounds().height;
    if (length > picture.y)
        countAxisLabel.setCharacterSize(
            static_cast<unsigned>(static_cast<float>(size) * picture.y / length));
    centreAcross(plotTitle, left + picture.x / 2.0f);
    centreAcross(timeAxisLabel, left + picture.x / 2.0f);
    centreAlong(countAxisLabel, top + picture.y / 2.0f);
}

sf::Vector2u PlotView::pictureSize() const
{
    const sf::Vector2f size = plotArea.getSize();
    return {static_cast<unsigned>(size.x), static_cast<unsigned>(size.y)};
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
    // The labels' size, read as far as they are.
    const sf::Vector2f area = plotArea.getSize();
    unsigned size = timeAxisLabel.getCharacterSize();
    setUpText(note, text, plotArea.getPosition(), size, font);
    // Its lines keep the margins: a smaller size where the longest is too wide.
    const float room = area.x * (1.0f - 2.0f * noteMarginShare);
    const float width = note.getLocalBounds().width;
    if (width > room && width > 0.0f) {
        size = static_cast<unsigned>(std::floor(size * room / width));
        note.setCharacterSize(size);
    }
    // Its lines stand in the middle of the area's height, from its left margin.
    const sf::FloatRect lines = note.getLocalBounds();
    note.setPosition(std::round(plotArea.getPosition().x + area.x * noteMarginShare - lines.left),
                     std::round(plotArea.getPosition().y + (area.y - lines.height) / 2.0f - lines.top));
}

void PlotView::drawLabels(sf::RenderWindow& window) const
{
    window.draw(timeAxisLabel);
    window.draw(countAxisLabel);
    window.draw(plotTitle);
    window.draw(note);
}
