/*
 * Converts UTF-8 strings for SFML and prepares the window's texts.
 */
#include "WindowText.h"

sf::String fromUtf8(const std::string& text)
{
    return sf::String::fromUtf8(text.begin(), text.end());
}

void setUpText(sf::Text& text, const std::string& utf8, sf::Vector2f position,
               unsigned characterSize, const sf::Font& font)
{
    // The text keeps only a pointer, so `font` must outlive it.
    text.setFont(font);
    text.setString(fromUtf8(utf8));
    text.setPosition(position);
    text.setCharacterSize(characterSize);
    text.setFillColor(sf::Color::Black);
}
