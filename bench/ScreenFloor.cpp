// The floor of the demonstrations' processor time: a window over the primary
// monitor, opened as the demonstrations open theirs, that shows one picture
// of the whole screen per frame at their 30 frames per second and does
// nothing else. scripts/dev/measure-cpu.sh runs it beside them:
//   DISPLAY=:NN <build>/bench/molsim-screen-floor
// It runs until its window is closed or Escape is pressed.
#include "FramePacer.h"
#include "FullScreenWindow.h"
#include "PrimaryMonitor.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

namespace {

constexpr unsigned framesPerSecond = 30;  // the demonstrations' frame rate

// A picture the size of the monitor with something on every row and column,
// so that no part of it is a plain colour a driver could fill cheaply.
sf::Image screenPicture(unsigned width, unsigned height)
{
    sf::Image picture;
    picture.create(width, height);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            picture.setPixel(x, y, sf::Color(x % 256, y % 256, (x + y) % 256));
    return picture;
}

bool closeAsked(sf::RenderWindow& window)
{
    sf::Event event;
    while (window.pollEvent(event))
        if (event.type == sf::Event::Closed ||
            (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape))
            return true;
    return false;
}

}  // namespace

int main()
{
    const MonitorArea monitor = primaryMonitor();
    sf::RenderWindow window;
    openFullScreenWindow(window, monitor, "molsim-screen-floor");
    sf::Texture texture;
    texture.loadFromImage(screenPicture(monitor.width, monitor.height));
    const sf::Sprite picture(texture);
    FramePacer pacer(framesPerSecond);
    while (window.isOpen() && !closeAsked(window)) {
        window.clear();
        window.draw(picture);
        window.display();
        pacer.waitForNextFrame();
    }
    return 0;
}
