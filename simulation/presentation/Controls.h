#pragma once

#include "WindowLayout.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <atomic>
#include <functional>
#include <string>

// The words on the two buttons.
struct ButtonTexts {
    std::string back;
    std::string pause;
};

// The Pause ("Пауза") and Back ("Назад") buttons at the bottom right.
struct Controls {
    sf::RectangleShape backButton;
    sf::Text backLabel;
    sf::RectangleShape pauseButton;
    sf::Text pauseLabel;

    Controls(const WindowLayout& layout, const ButtonTexts& texts, const sf::Font& font);

    // Moves both buttons with their captions down until their outlines
    // start at least `top`, where results reach under them; never below the
    // lowest place the layout gives buttons on this screen.
    void keepBelow(float top, float screenHeight);

    void draw(sf::RenderWindow& window) const;
};

// Handles every pending event of the window: a close request, Escape or a
// left click on Back closes it, calling `closing` (when set) just before;
// a left click on Pause toggles `paused`, showing the paused state at once
// on the frozen picture.
void handleEvents(sf::RenderWindow& window, Controls& controls, std::atomic<bool>& paused,
                  const std::function<void()>& closing = {});

// The outline of the Pause button while running and while paused.
inline const sf::Color runningOutline{105, 105, 105, 255};
inline const sf::Color pausedOutline{0, 0, 255, 255};
