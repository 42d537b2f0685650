#pragma once

#include <SFML/System/Vector2.hpp>

// Where the plot, its labels and the buttons stand in a W x H window. Every
// position follows from the screen size, the plot area's corner and the
// character sizes; the glyphs of the font play no part.
struct LabelOffsets {
    float timeLabelX;   // of the width, right of the plot area's left edge
    float countLabelY;  // of the height, below the plot area's top edge
    float titleX;       // of the width, right of the plot area's left edge
};

// The plot panel's blue outline and the buttons' grey one, in pixels; both
// stand outside the shapes' sizes.
inline constexpr float panelOutlineThickness = 15.0f;
inline constexpr float buttonOutlineThickness = 8.0f;

// The decay and arrival demonstrations; the telegraph demonstration.
inline constexpr LabelOffsets gasLabelOffsets{0.17f, 0.42f, 0.085f};
inline constexpr LabelOffsets telegraphLabelOffsets{0.175f, 0.35f, 0.03f};

struct WindowLayout {
    sf::Vector2f plotAreaPosition, plotAreaSize;
    unsigned labelCharacterSize;
    sf::Vector2f timeAxisLabel, countAxisLabel, plotTitle;  // the count label turns by 270
    sf::Vector2f plotPanelPosition, plotPanelSize;
    unsigned deviationCaptionCharacterSize, deviationTimeCharacterSize;
    sf::Vector2f deviationCaption, deviationTime;
    sf::Vector2f buttonSize;
    unsigned buttonCharacterSize;
    sf::Vector2f backButton, backLabel, pauseButton, pauseLabel;
};

// The plot area stands eight wall thicknesses right of the left edge of the
// box's right wall, a tenth of the height down.
sf::Vector2f plotAreaBesideWall(float rightWallX, float wallThickness, float screenHeight);

// `plotAreaPosition` is the mode's own; the rest follows from it. On a wide
// screen the plot area is 0.375 of the width and the buttons stand at the
// bottom right, a tenth of the width from the edge. Where the screen is too
// narrow for that (its vessel drawn lower, VesselHeight.h), the plot area
// ends where the panel's outline keeps the vessel's margin from the right
// edge, and the buttons stand under the panel, ending at its right edge,
// narrower where both would not fit in its width.
WindowLayout computeLayout(float screenWidth, float screenHeight, sf::Vector2f plotAreaPosition,
                           LabelOffsets offsets);

// The lowest the buttons stand: their top, near the bottom of the screen.
float lowestButtonTop(float buttonHeight, float screenHeight);

// A character size: the fraction of the screen height, truncated to whole pixels.
unsigned characterSize(float fractionOfHeight, float screenHeight);
