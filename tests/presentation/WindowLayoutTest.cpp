#include "GasAnimation.h"
#include "Vessel.h"
#include "WindowLayout.h"

#include <gtest/gtest.h>

namespace {

const float tolerance = 1e-3f;

void expectAt(sf::Vector2f actual, float x, float y, int line)
{
    EXPECT_NEAR(actual.x, x, tolerance) << "line " << line;
    EXPECT_NEAR(actual.y, y, tolerance) << "line " << line;
}
#define EXPECT_AT(actual, x, y) expectAt(actual, x, y, __LINE__)

TEST(WindowLayout, DecayDemonstrationOnA1080Screen)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    const WindowLayout l =
        computeLayout(1920, 1080, gasPlotAreaPosition(vessel, 1080), gasLabelOffsets);
    EXPECT_AT(l.plotAreaPosition, 1062.5513f, 108.0f);
    EXPECT_AT(l.plotAreaSize, 720.0f, 480.6f);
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
    EXPECT_AT(l.timeAxisLabel, 1428.0f, 588.6f);
    EXPECT_AT(l.countAxisLabel, 1082.4f, 486.0f);
    EXPECT_AT(l.plotTitle, 1149.6f, 48.6f);
    EXPECT_AT(l.plotPanelPosition, 1072.8f, 37.8f);
    EXPECT_AT(l.plotPanelSize, 749.0f, 596.6f);
    EXPECT_AT(l.backButton, 1458.0f, 793.8f);
    EXPECT_AT(l.pauseButton, 1101.6f, 793.8f);
    EXPECT_AT(l.pauseLabel, 1112.4f, 793.8f);
}

TEST(WindowLayout, CharacterSizesAreTruncated)
{
    EXPECT_EQ(characterSize(0.027f, 1080), 29u);
    EXPECT_EQ(characterSize(0.027f, 768), 20u);
    EXPECT_EQ(characterSize(0.08f, 768), 61u);
}

}  // namespace
