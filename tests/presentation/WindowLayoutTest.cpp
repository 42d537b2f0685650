/*
 * Pins the window geometry that computeLayout derives from the screen size, the plot area's
 * position and a set of label offsets. Two tests compare coordinates on a 1920 x 1080 screen, once
 * with the plot placed from a gas vessel and once at a fixed point. A parameterised test then
 * checks only how edges lie to each other, on narrow and wide screens, and a last one how
 * character sizes are cut to whole numbers.
 */
#include "GasAnimation.h"
#include "Vessel.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Floats between 1024 and 2048 lie about 0.00012 apart, so this leaves roughly eight steps for
// rounding in the sums.
const float tolerance = 1e-3f;

// gtest reports the place of the EXPECT_NEAR in here, which is the same for every caller, so the
// caller's own line is passed in and printed.
void expectAt(sf::Vector2f actual, float x, float y, int line)
{
    EXPECT_NEAR(actual.x, x, tolerance) << "line " << line;
    EXPECT_NEAR(actual.y, y, tolerance) << "line " << line;
}
// Has to be a macro: __LINE__ then expands to the line of the call.
#define EXPECT_AT(actual, x, y) expectAt(actual, x, y, __LINE__)

TEST(WindowLayout, DecayDemonstrationOnA1080Screen)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    const WindowLayout l =
        computeLayout(1920, 1080, gasPlotAreaPosition(vessel, 1080), gasLabelOffsets);
    EXPECT_AT(l.plotAreaPosition, 1062.5513f, 108.0f);
    EXPECT_AT(l.plotAreaSize, 720.0f, 480.6f);
    // Labels, title and panel hang on the plot area: 1062.5513 + 326.4 gives this x, and the
    // plot's bottom, 108 + 480.6, gives y.
    EXPECT_AT(l.timeAxisLabel, 1388.9513f, 588.6f);
    EXPECT_AT(l.countAxisLabel, 1052.9513f, 561.6f);
    EXPECT_AT(l.plotTitle, 1225.7513f, 48.6f);
    EXPECT_EQ(l.labelCharacterSize, 29u);
    EXPECT_AT(l.plotPanelPosition, 1043.3513f, 37.8f);
    EXPECT_AT(l.plotPanelSize, 749.0f, 596.6f);
    EXPECT_AT(l.deviationCaption, 1043.3513f, 677.6f);
    EXPECT_EQ(l.deviationCaptionCharacterSize, 27u);
    EXPECT_AT(l.deviationTime, 1529.3513f, 677.6f);
    EXPECT_EQ(l.deviationTimeCharacterSize, 54u);
    // On this screen the buttons do not follow the plot: the telegraph test expects the same 1458
    // and 1101.6 although its plot starts at x 1092.
    EXPECT_AT(l.backButton, 1458.0f, 793.8f);
    EXPECT_AT(l.buttonSize, 270.0f, 124.2f);
    EXPECT_AT(l.backLabel, 1468.8f, 793.8f);
    EXPECT_EQ(l.buttonCharacterSize, 86u);
    EXPECT_AT(l.pauseButton, 1101.6f, 793.8f);
    EXPECT_AT(l.pauseLabel, 1112.4f, 793.8f);
}

TEST(WindowLayout, TelegraphDemonstrationOnA1080Screen)
{
    // The telegraph box puts its plot area at (1092, 108).
    const WindowLayout l = computeLayout(1920, 1080, {1092, 108}, telegraphLabelOffsets);
    // The height is that of the gas test, but the x offset is the telegraph's own: 1428 - 1092 =
    // 336, against 326.4 there.
    EXPECT_AT(l.timeAxisLabel, 1428.0f, 588.6f);
    EXPECT_AT(l.countAxisLabel, 1082.4f, 486.0f);
    EXPECT_AT(l.plotTitle, 1149.6f, 48.6f);
    EXPECT_AT(l.plotPanelPosition, 1072.8f, 37.8f);
    EXPECT_AT(l.plotPanelSize, 749.0f, 596.6f);
    EXPECT_AT(l.backButton, 1458.0f, 793.8f);
    EXPECT_AT(l.pauseButton, 1101.6f, 793.8f);
    EXPECT_AT(l.pauseLabel, 1112.4f, 793.8f);
}

// On a screen narrower than 1.7:1 the panel ends inside the screen with its
// outline and the buttons stand under it, within its width, clear of the
// vessel; on a wide one the plot keeps 0.375 of the width.
class NarrowScreen : public testing::TestWithParam<sf::Vector2u> {};

TEST_P(NarrowScreen, ThePanelAndButtonsStayRightOfTheVesselAndOnTheScreen)
{
    const sf::Vector2u screen = GetParam();
    const float W = static_cast<float>(screen.x), H = static_cast<float>(screen.y);
    for (float smallVolume : {0.1f, 0.5f}) {
        const Vessel vessel(screen.x, screen.y, smallVolume, 0.05f);
        const WindowLayout l = computeLayout(W, H, gasPlotAreaPosition(vessel, H), gasLabelOffsets);
        // SFML draws an outline of positive thickness outside the shape, so the visible edge lies
        // that much beyond position and size.
        const float panelLeft = l.plotPanelPosition.x - panelOutlineThickness;
        const float panelRight = l.plotPanelPosition.x + l.plotPanelSize.x + panelOutlineThickness;
        // getGlobalBounds already includes the shape's outline, so none is added here.
        const float vesselRight = vessel.largeVolumeShape.getGlobalBounds().left +
                                  vessel.largeVolumeShape.getGlobalBounds().width;
        EXPECT_LE(panelRight, W) << smallVolume;
        EXPECT_GT(panelLeft, vesselRight) << smallVolume;
        EXPECT_GE(l.pauseButton.x - buttonOutlineThickness, panelLeft) << smallVolume;
        EXPECT_LE(l.backButton.y + l.buttonSize.y + buttonOutlineThickness, H) << smallVolume;
        // 1366 x 768 is 1.78:1 and must keep the full plot width; 1280 x 800 is 1.6:1, and there
        // the back button must end within the panel.
        if (W / H >= 1.7f)
            EXPECT_FLOAT_EQ(l.plotAreaSize.x, 0.375f * W) << smallVolume;
        else
            EXPECT_LE(l.backButton.x + l.buttonSize.x + buttonOutlineThickness, panelRight)
                << smallVolume;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, NarrowScreen,
                         testing::Values(sf::Vector2u(1024, 768), sf::Vector2u(1280, 1024),
                                         sf::Vector2u(1280, 800), sf::Vector2u(1440, 900),
                                         sf::Vector2u(1920, 1200), sf::Vector2u(1366, 768),
                                         sf::Vector2u(1920, 1080), sf::Vector2u(2560, 1080)),
                         [](const testing::TestParamInfo<sf::Vector2u>& info) {
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

TEST(WindowLayout, CharacterSizesAreTruncated)
{
    EXPECT_EQ(characterSize(0.027f, 1080), 29u);
    // 0.027 * 768 = 20.736 tells truncation from rounding, which would give 21; the other two
    // products, 29.16 and 61.44, come out the same either way.
    EXPECT_EQ(characterSize(0.027f, 768), 20u);
    EXPECT_EQ(characterSize(0.08f, 768), 61u);
}

}  // namespace
