#include "FullScreenWindow.h"

namespace {

// Height to create the window with. SFML 2.5 places a new undecorated window
// at y = (screen width - window height) / 2 and, on an X server without a
// window manager, does not return from creating it while that leaves it
// wholly below the screen, as on a desktop of two monitors side by side. A
// window as tall as the screen is wide starts at the top instead.
unsigned creationHeight(const MonitorArea& monitor, const sf::VideoMode& desktop)
{
    const bool belowScreen =
        static_cast<long>(desktop.width) - static_cast<long>(monitor.height) >=
        2 * static_cast<long>(desktop.height);
    return belowScreen ? desktop.width : monitor.height;
}

}  // namespace

void openFullScreenWindow(sf::RenderWindow& window, const MonitorArea& monitor,
                          const sf::String& title)
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    window.create(sf::VideoMode(monitor.width, creationHeight(monitor, desktop),
                                desktop.bitsPerPixel),
                  title, sf::Style::None);
    window.setSize({monitor.width, monitor.height});
    window.setView(sf::View(sf::FloatRect(0.0f, 0.0f, static_cast<float>(monitor.width),
                                          static_cast<float>(monitor.height))));
    // SFML centres an undecorated window on creation; it belongs at the monitor's origin.
    window.setPosition({monitor.x, monitor.y});
}
