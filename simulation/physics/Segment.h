#pragma once

#include <SFML/System/Vector2.hpp>

// A reflecting line piece of the telegraph box: particles moving against
// `normal` are sent back to that side when their bounding square meets it.
struct Segment {
    sf::Vector2f normal;
    sf::Vector2f start;
    sf::Vector2f end;
};
