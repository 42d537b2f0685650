/*
 * Builds the back and pause buttons and turns window events into actions. The constructor places
 * and captions both buttons, and keepBelow can later push them down together. handleEvents empties
 * the event queue: a close request, Escape and a click on the back button all end in closeWindow,
 * while a click on the pause button flips the atomic `paused` flag that the caller shares.
 */
#include "Controls.h"

#include "WindowText.h"

#include <SFML/Window/Event.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

const sf::Color buttonFill{169, 169, 169, 255};
const float captionMarginShare = 0.04f;  // of the button's width, on either side

void styleButton(sf::RectangleShape& button, sf::Vector2f position, sf::Vector2f size)
{
    button.setPosition(position);
    button.setSize(size);
    button.setFillColor(buttonFill);
    button.setOutlineColor(runningOutline);
    button.setOutlineThickness(buttonOutlineThickness);
}

// Centres the caption's glyphs in the button's grey, by whole pixels; a
// caption wider than the grey leaves (less a margin) is written smaller.
void centreCaption(sf::Text& caption, const sf::RectangleShape& button)
{
    const sf::Vector2f grey = button.getSize();
    const float room = grey.x * (1.0f - 2.0f * captionMarginShare);
    const float width = caption.getGlobalBounds().width;
    // Rounded down so as not to exceed the room: with 92 pixels of room, a caption 120 wide at
    // size 20 gets size 15 (15.3 before rounding).
    if (width > room)
        caption.setCharacterSize(
            static_cast<unsigned>(static_cast<float>(caption.getCharacterSize()) * room / width));
    // Measured again because a new character size changes the bounds. They include the glyphs'
    // offset from the text's position, so the caption is moved by a difference, not set to a
    // position.
    const sf::FloatRect b = caption.getGlobalBounds();
    const sf::Vector2f centre = button.getPosition() + grey / 2.0f;
    caption.move(std::round(centre.x - (b.left + b.width / 2.0f)),
                 std::round(centre.y - (b.top + b.height / 2.0f)));
}

void togglePause(sf::RenderWindow& window, Controls& controls, std::atomic<bool>& paused)
{
    if (paused) {
        controls.pauseButton.setOutlineColor(runningOutline);
    } else {
        // The new outline is put on screen before the flag turns, so the pause shows even if no
        // further frame is drawn. On resuming, the colour waits for the next draw.
        controls.pauseButton.setOutlineColor(pausedOutline);
        window.draw(controls.pauseButton);
        window.draw(controls.pauseLabel);
        window.display();
    }
    paused = !paused;
}

// Says that the window closes, then closes it: whoever waits for the window
// to go is told before it has gone from the screen.
void closeWindow(sf::RenderWindow& window, const std::function<void()>& closing)
{
    // Calling an empty std::function would throw, so a caller may pass none.
    if (closing)
        closing();
    window.close();
}

void handleClick(sf::RenderWindow& window, Controls& controls, std::atomic<bool>& paused,
                 sf::Vector2f point, const std::function<void()>& closing)
{
    // The global bounds take in the outline, so a click on the frame counts too.
    if (controls.backButton.getGlobalBounds().contains(point))
        closeWindow(window, closing);
    if (controls.pauseButton.getGlobalBounds().contains(point))
        togglePause(window, controls, paused);
}

}  // namespace

Controls::Controls(const WindowLayout& layout, const ButtonTexts& texts, const sf::Font& font)
{
    styleButton(backButton, layout.backButton, layout.buttonSize);
    setUpText(backLabel, texts.back, layout.backLabel, layout.buttonCharacterSize, font);
    styleButton(pauseButton, layout.pauseButton, layout.buttonSize);
    setUpText(pauseLabel, texts.pause, layout.pauseLabel, layout.buttonCharacterSize, font);
    // Centring needs the button's place and size and the caption's text and font, so it comes
    // after all of them are set.
    centreCaption(backLabel, backButton);
    centreCaption(pauseLabel, pauseButton);
}

void Controls::keepBelow(float top, float screenHeight)
{
    const float lowest = lowestButtonTop(backButton.getSize().y, screenHeight);
    // The outline reaches above the button's top, so its thickness is added. With `top` 500.2, an
    // outline of 3 and the button at 450, the target is 504 and the shift 54; `lowest` caps the
    // target even if the buttons then do not clear `top`.
    const float by = std::min(std::ceil(top + buttonOutlineThickness), lowest) -
                     backButton.getPosition().y;
    // Buttons only ever move down, and a repeated call with the same values changes nothing.
    if (by <= 0)
        return;
    for (sf::Transformable* part :
         std::initializer_list<sf::Transformable*>{&backButton, &backLabel, &pauseButton, &pauseLabel})
        part->move(0.0f, by);
}

void Controls::draw(sf::RenderWindow& window) const
{
    window.draw(backButton);
    window.draw(backLabel);
    window.draw(pauseButton);
    window.draw(pauseLabel);
}

void handleEvents(sf::RenderWindow& window, Controls& controls, std::atomic<bool>& paused,
                  const std::function<void()>& closing)
{
    sf::Event event;
    // After closeWindow the closed window yields no more events, so the loop ends by itself.
    while (window.pollEvent(event)) {
        if (event.type == sf::Event::Closed) {
            closeWindow(window, closing);
        } else if (event.type == sf::Event::MouseButtonPressed) {
            if (event.mouseButton.button != sf::Mouse::Left)
                continue;
            // Window pixels are compared directly with button positions, which relies on a view of
            // one unit per pixel with its origin at the top left.
            const sf::Vector2f point(static_cast<float>(event.mouseButton.x),
                                     static_cast<float>(event.mouseButton.y));
            handleClick(window, controls, paused, point, closing);
        } else if (event.type == sf::Event::KeyPressed &&
                   event.key.code == sf::Keyboard::Escape) {
            closeWindow(window, closing);
        }
    }
}
