#include "WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Fractions of the screen width (W) and height (H).
const float plotWidthOfW = 0.375f;
const float plotHeightOfH = 0.445f;
const float labelSizeOfH = 0.027f;
const float countLabelLeftOfW = 0.005f;
const float titleAboveOfH = 0.055f;
const float panelLeftOfW = 0.005f;
const float panelAboveOfH = 0.01f;
const float captionSizeOfH = 0.025f;
const float deviationSizeOfH = 0.05f;
const float deviationCaptionWidthInCharacters = 18.0f;
const float unitOfH = 0.01f;  // the layout's unit t
const float buttonWidthOfH = 0.25f;
const float buttonHeightOfH = 0.115f;
const float buttonRightMarginOfW = 0.1f;
const float buttonBottomMarginOfH = 0.15f;
// Under the panel, the buttons stand lower, leaving the results more room.
const float buttonUnderPanelBottomMarginOfH = 0.04f;
const float buttonLabelSizeOfH = 0.08f;
const float buttonLabelIndent = 0.04f;  // of the button's width
const float buttonGapInUnits = 8.0f;
const float captionGapInUnits = 4.0f;
const float plotAreaGapInWalls = 8.0f;
const float plotAreaTopOfH = 0.1f;
const float rightMarginOfW = 0.01f;  // the vessel's margin on the left

// The plot area's width: its share of the screen's, or less where the panel
// (which starts a little left of the plot area and is a character wider)
// would run past the right margin with its outline.
float plotAreaWidth(float W, float panelLeft, float labelSize)
{
    const float panelRightLimit = W - rightMarginOfW * W - panelOutlineThickness;
    return std::min(plotWidthOfW * W, std::floor(panelRightLimit - labelSize - panelLeft));
}

// The buttons under the panel, the back button ending at its right edge
// (outlines included), both as wide as the panel leaves, up to their size,
// near the bottom of the screen.
void placeButtonsUnderPanel(WindowLayout& l, float gap, float H)
{
    l.backButton.y = lowestButtonTop(l.buttonSize.y, H);
    const float panelLeft = l.plotPanelPosition.x - panelOutlineThickness;
    const float panelRight = l.plotPanelPosition.x + l.plotPanelSize.x + panelOutlineThickness;
    const float outlines = 2 * buttonOutlineThickness;  // the pair's outer ones
    const float width = std::floor((panelRight - panelLeft - gap - outlines) / 2);
    l.buttonSize.x = std::min(l.buttonSize.x, width);
    l.backButton.x = panelRight - buttonOutlineThickness - l.buttonSize.x;
}

}  // namespace

sf::Vector2f plotAreaBesideWall(float rightWallX, float wallThickness, float screenHeight)
{
    return {rightWallX + plotAreaGapInWalls * wallThickness, plotAreaTopOfH * screenHeight};
}

float lowestButtonTop(float buttonHeight, float screenHeight)
{
    return screenHeight - buttonHeight - buttonUnderPanelBottomMarginOfH * screenHeight;
}

unsigned characterSize(float fractionOfHeight, float screenHeight)
{
    return static_cast<unsigned>(fractionOfHeight * screenHeight);
}

WindowLayout computeLayout(float W, float H, sf::Vector2f plotArea, LabelOffsets k)
{
    WindowLayout l;
    const float t = unitOfH * H;

    l.plotAreaPosition = plotArea;
    l.labelCharacterSize = characterSize(labelSizeOfH, H);
    const float c = static_cast<float>(l.labelCharacterSize);
    const float panelLeft = plotArea.x - (countLabelLeftOfW + panelLeftOfW) * W;
    l.plotAreaSize = {plotAreaWidth(W, panelLeft, c), plotHeightOfH * H};
    l.timeAxisLabel = {plotArea.x + k.timeLabelX * W, plotArea.y + plotHeightOfH * H};
    l.countAxisLabel = {plotArea.x - countLabelLeftOfW * W, plotArea.y + k.countLabelY * H};
    l.plotTitle = {plotArea.x + k.titleX * W, plotArea.y - titleAboveOfH * H};

    l.plotPanelPosition = {l.countAxisLabel.x - panelLeftOfW * W, l.plotTitle.y - panelAboveOfH * H};
    l.plotPanelSize = {c + l.plotAreaSize.x, 4 * c + l.plotAreaSize.y};

    l.deviationCaptionCharacterSize = characterSize(captionSizeOfH, H);
    l.deviationTimeCharacterSize = characterSize(deviationSizeOfH, H);
    l.deviationCaption = {l.plotPanelPosition.x,
                          l.plotPanelPosition.y + l.plotPanelSize.y + captionGapInUnits * t};
    l.deviationTime = {l.deviationCaption.x + deviationCaptionWidthInCharacters *
                                                  static_cast<float>(l.deviationCaptionCharacterSize),
                       l.deviationCaption.y};

    l.buttonSize = {buttonWidthOfH * H, buttonHeightOfH * H};
    l.buttonCharacterSize = characterSize(buttonLabelSizeOfH, H);
    l.backButton = {W - l.buttonSize.x - buttonRightMarginOfW * W,
                    H - l.buttonSize.y - buttonBottomMarginOfH * H};
    const float buttonGap = buttonGapInUnits * t;
    const float pauseLeft = l.backButton.x - l.buttonSize.x - buttonGap - buttonOutlineThickness;
    if (pauseLeft < l.plotPanelPosition.x - panelOutlineThickness)
        placeButtonsUnderPanel(l, buttonGap, H);
    l.backLabel = {l.backButton.x + buttonLabelIndent * l.buttonSize.x, l.backButton.y};
    l.pauseButton = {l.backButton.x - l.buttonSize.x - buttonGap, l.backButton.y};
    l.pauseLabel = {l.pauseButton.x + buttonLabelIndent * l.buttonSize.x, l.pauseButton.y};
    return l;
}
