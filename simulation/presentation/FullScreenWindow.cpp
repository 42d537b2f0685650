#include "FullScreenWindow.h"

void openFullScreenWindow(sf::RenderWindow& window, const sf::String& title)
{
    window.create(sf::VideoMode::getDesktopMode(), title, sf::Style::None);
    // SFML centres an undecorated window on creation; it belongs at the origin.
    window.setPosition({0, 0});
}

sf::String fromUtf8(const std::string& text)
{
    return sf::String::fromUtf8(text.begin(), text.end());
}
