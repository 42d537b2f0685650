#include "ResultLines.h"

#include "WindowText.h"

#include <SFML/Graphics/Font.hpp>

#include <cmath>

namespace {

// The room between the caption and the result, in the caption's character size.
const float columnGapShare = 0.5f;

float widthOf(sf::Text text, const std::string& utf8)
{
    text.setString(fromUtf8(utf8));
    const sf::FloatRect bounds = text.getLocalBounds();
    return bounds.left + bounds.width;
}

}  // namespace

void placeBesideCaption(sf::Text& text, const sf::Text& caption, float top, float rightEdge,
                        const std::string& widest)
{
    const sf::FloatRect captionBounds = caption.getGlobalBounds();
    const float gap = columnGapShare * static_cast<float>(caption.getCharacterSize());
    const float left = std::round(captionBounds.left + captionBounds.width + gap);
    text.setPosition(left, std::round(top));
    fitLeftOf(text, rightEdge, widest);
}

void fitLeftOf(sf::Text& text, float rightEdge, const std::string& widest)
{
    const float room = rightEdge - text.getPosition().x;
    const float width = widthOf(text, widest);
    if (width > room && room > 0)
        text.setCharacterSize(
            static_cast<unsigned>(static_cast<float>(text.getCharacterSize()) * room / width));
}

float lineBelow(const sf::Text& text)
{
    const sf::Font* font = text.getFont();
    const unsigned size = text.getCharacterSize();
    return text.getPosition().y + (font ? font->getLineSpacing(size) : static_cast<float>(size));
}
