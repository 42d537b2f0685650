/*
 * Checks the geometry of Vessel against fixed positions and lengths for one screen, then its rule
 * for which points count as inside the small volume, then how its sizes follow other screen
 * shapes. The fixture tests read one example vessel, built anew for each test; the others build
 * vessels with proportions of their own. The screen-shape cases also build a TelegraphBox and hold
 * it to the same drawn height.
 */
#include "TelegraphBox.h"
#include "Vessel.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include <cmath>

namespace {

// In pixels, and absolute: the expected numbers are rounded to three or four decimals, so an exact
// comparison would fail.
const float tolerance = 1e-3f;

void expectPoint(sf::Vector2f actual, sf::Vector2f expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// The worked example: a 1920 x 1080 screen, small volume 0.3, hole 0.1.
class VesselExample : public testing::Test {
protected:
    Vessel vessel{1920, 1080, 0.3f, 0.1f};
};

TEST_F(VesselExample, Values)
{
    EXPECT_NEAR(vessel.marginX, 19.2f, tolerance);
    EXPECT_NEAR(vessel.marginY, 10.8f, tolerance);
    EXPECT_NEAR(vessel.wallThickness, 10.8f, tolerance);
    EXPECT_NEAR(vessel.smallVolumeSide, 324.0f, tolerance);
    EXPECT_NEAR(vessel.holeWidth, 108.0f, tolerance);
    // What the hole leaves of the small side, halved: (324 - 108) / 2 = 108.
    EXPECT_NEAR(vessel.partitionPieceLength, 108.0f, tolerance);
    EXPECT_NEAR(vessel.largeVolumeSide, 864.0f, tolerance);
    // The large side less the stretch that the turned small side takes from it: 864 - 324 /
    // sqrt(2) = 634.8974.
    EXPECT_NEAR(vessel.largeWallLength, 634.8974f, tolerance);
}

TEST_F(VesselExample, Walls)
{
    // An ASSERT, because the lines below index the walls and must not run on a shorter list.
    ASSERT_EQ(vessel.walls.size(), 16u);
    const auto& w = vessel.walls;
    expectPoint(w[0].shape.getPosition(), {19.2f, 239.9026f}, "wall 1");
    expectPoint(w[0].shape.getSize(), {324.0f, 10.8f}, "wall 1 size");
    // At right angles to wall 1 and 324 - 2 x 10.8 = 302.4 pixels from it, so x and y both grow by
    // 302.4 / sqrt(2) = 213.8291.
    expectPoint(w[6].shape.getPosition(), {233.0291f, 453.7317f}, "wall 7");
    // Further along the same turned line by one piece and the hole: 216 / sqrt(2) = 152.735 to the
    // right and as much up.
    expectPoint(w[8].shape.getPosition(), {385.7641f, 300.9966f}, "wall 9");
    expectPoint(w[10].shape.getPosition(), {301.7599f, 385.0009f}, "wall 11");
    expectPoint(w[12].shape.getPosition(), {133.7513f, 354.4539f}, "wall 13");
    expectPoint(w[12].shape.getSize(), {21.6f, 634.8974f}, "wall 13 size");
    expectPoint(w[14].shape.getPosition(), {976.1513f, 125.3513f}, "wall 15");
    // SFML reports angles from 0 up to 360 degrees, so a turn of -45 reads as 315. With y pointing
    // down, these walls run up and to the right.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(w[i].shape.getRotation(), 315.0f) << "wall " << i + 1;
    for (std::size_t i = 12; i < 16; ++i)
        EXPECT_EQ(w[i].shape.getRotation(), 0.0f) << "wall " << i + 1;
    for (const Wall& wall : w) {
        EXPECT_NEAR(std::hypot(wall.normal.x, wall.normal.y), 1.0f, 1e-6f);
        EXPECT_EQ(wall.shape.getFillColor(), sf::Color(220, 20, 60, 255));
    }
}

TEST_F(VesselExample, FacesOfOneSideAreTwinsWithOppositeNormals)
{
    for (std::size_t i = 0; i < 16; ++i) {
        const int twin = vessel.twinFace[i];
        // The first ten faces pair up; the last six must carry the noTwin mark instead of an
        // index.
        if (i >= 10) {
            EXPECT_EQ(twin, Vessel::noTwin) << "wall " << i + 1;
            continue;
        }
        // Stops the test before a negative value is cast to an unsigned index. The pairing must
        // then hold both ways: the twin's twin is the face itself.
        ASSERT_GE(twin, 0);
        EXPECT_EQ(vessel.twinFace[static_cast<std::size_t>(twin)], static_cast<int>(i));
        EXPECT_EQ(vessel.walls[i].normal, -vessel.walls[static_cast<std::size_t>(twin)].normal);
    }
}

TEST_F(VesselExample, Overlays)
{
    // Moved right from wall 1 by 2 x sqrt(2) x 10.8 = 30.547, at the same height; the side is 324
    // - 2 x 10.8 = 302.4.
    expectPoint(vessel.smallVolumeShape.getPosition(), {49.7470f, 239.9026f}, "small overlay");
    expectPoint(vessel.smallVolumeShape.getSize(), {302.4f, 302.4f}, "small overlay size");
    EXPECT_EQ(vessel.smallVolumeShape.getRotation(), 315.0f);
    EXPECT_EQ(vessel.smallVolumeShape.getFillColor(), sf::Color(255, 0, 0, 50));
    expectPoint(vessel.largeVolumeShape.getPosition(), {133.7513f, 125.3513f}, "large overlay");
    expectPoint(vessel.largeVolumeShape.getSize(), {864.0f, 864.0f}, "large overlay size");
    EXPECT_EQ(vessel.largeVolumeShape.getFillColor(), sf::Color(135, 206, 235, 150));
}

TEST_F(VesselExample, MembershipBoundsAreInclusive)
{
    // The region is bounded in x + y and x - y, which turns the tilted square into two plain
    // ranges.
    const Vessel::Region& r = vessel.smallVolumeRegion();
    // Points on the diagonal x = y have difference 0, inside the difference bounds.
    for (float sum : {r.sumMin, r.sumMax}) {
        EXPECT_TRUE(vessel.inSmallVolume({sum / 2, sum / 2})) << sum;
    }
    // Moving x alone by 0.01 shifts the sum by 0.01, just past the bound, while the difference
    // stays near 0.
    EXPECT_FALSE(vessel.inSmallVolume({r.sumMin / 2 - 0.01f, r.sumMin / 2}));
    EXPECT_FALSE(vessel.inSmallVolume({r.sumMax / 2 + 0.01f, r.sumMax / 2}));
    const float middle = (r.sumMin + r.sumMax) / 2;
    // Moving x and y by opposite amounts keeps the sum at the middle, so the difference alone
    // decides: here it is differenceMax - 0.02, in the next check differenceMax + 0.02.
    EXPECT_TRUE(vessel.inSmallVolume({middle / 2 + r.differenceMax / 2 - 0.01f,
                                      middle / 2 - r.differenceMax / 2 + 0.01f}));
    EXPECT_FALSE(vessel.inSmallVolume({middle / 2 + r.differenceMax / 2 + 0.01f,
                                       middle / 2 - r.differenceMax / 2 - 0.01f}));
    EXPECT_TRUE(vessel.inSmallVolume({middle / 2 + r.differenceMin / 2 + 0.01f,
                                      middle / 2 - r.differenceMin / 2 - 0.01f}));
    EXPECT_FALSE(vessel.inSmallVolume({middle / 2 + r.differenceMin / 2 - 0.01f,
                                       middle / 2 - r.differenceMin / 2 + 0.01f}));
}

TEST_F(VesselExample, MembershipReachesOneFaceBeyondThePartition)
{
    // The partition line is sum = S2; the bound lies t (10.8) beyond it,
    // the other three t inside their side lines.
    const double sqrt2 = std::sqrt(2.0);
    const double s1 = 19.2 + 10.8 + 324 / sqrt2;
    const Vessel::Region& r = vessel.smallVolumeRegion();
    // A shift of t at right angles to a 45 degree line changes x + y by sqrt(2) x t, here 15.27,
    // hence the factor: sumMin is about 274.38 and sumMax 732.58.
    EXPECT_NEAR(r.sumMin, s1 + sqrt2 * 10.8, tolerance);
    EXPECT_NEAR(r.sumMax, s1 + sqrt2 * 324 + sqrt2 * 10.8, tolerance);
    EXPECT_NEAR(r.differenceMin, 19.2 - 10.8 - 324 / sqrt2 + sqrt2 * 10.8, tolerance);
    EXPECT_NEAR(r.differenceMax, 19.2 - 10.8 + 324 / sqrt2 - sqrt2 * 10.8, tolerance);
}

TEST(Vessel, CountsTheDiscsWhoseCentreIsInside)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    const Vessel::Region& r = vessel.smallVolumeRegion();
    // A quarter, not a half, of the two bounds together: used for both x and y, it puts x + y in
    // the middle of the range, about 503.5.
    const float middle = (r.sumMin + r.sumMax) / 4;
    std::vector<Particle> particles;
    particles.emplace_back(sf::Vector2f{middle, middle}, sf::Vector2f{}, 3, sf::Color::Blue, 20);
    // The sum 1200 is far above sumMax, so this is the disc left out of the count of 2.
    particles.emplace_back(sf::Vector2f{600, 600}, sf::Vector2f{}, 3, sf::Color::Blue, 20);
    particles.emplace_back(sf::Vector2f{middle, middle + 1}, sf::Vector2f{}, 3, sf::Color::Blue,
                           20);
    EXPECT_EQ(vessel.countInSmallVolume(particles), 2u);
    EXPECT_EQ(vessel.countInSmallVolume({}), 0u);
}

TEST(Vessel, AHoleWiderThanTheSmallSideGivesNegativePieces)
{
    // Small side 108 and hole 216 give pieces of (108 - 216) / 2 = -54; the constructor neither
    // throws nor clamps, and the wall's shape takes a negative width.
    const Vessel vessel(1920, 1080, 0.1f, 0.2f);
    EXPECT_LT(vessel.partitionPieceLength, 0.0f);
    EXPECT_LT(vessel.walls[Vessel::bottomPieceInner].shape.getSize().x, 0.0f);
}

// The vessel and the telegraph box are drawn for the screen's height on
// screens at least 1.7:1 wide (16:9 and 1024 x 600 unchanged), and for the
// height of a 1.7:1 screen as wide on narrower ones; the margins stay the
// screen's.
struct ScreenCase {
    unsigned width, height;
    // The height that sizes are fractions of: the screen's own, or width / 1.7 when that is
    // smaller. For 1280 x 800 it is 752.94, so the large side is 602.35.
    float drawnHeight;
};

class VesselOnScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(VesselOnScreen, IsDrawnForTheHeightTheScreenShapeLeaves)
{
    const ScreenCase c = GetParam();
    const Vessel vessel(c.width, c.height, 0.3f, 0.1f);
    EXPECT_NEAR(vessel.largeVolumeSide, 0.8f * c.drawnHeight, 1e-3f);
    EXPECT_NEAR(vessel.smallVolumeSide, 0.3f * c.drawnHeight, 1e-3f);
    EXPECT_NEAR(vessel.holeWidth, 0.1f * c.drawnHeight, 1e-3f);
    EXPECT_NEAR(vessel.wallThickness, 0.01f * c.drawnHeight, 1e-3f);
    // Taken from the real height, unlike the wall thickness: on 1280 x 800 the margin is 8 but the
    // wall 7.53.
    EXPECT_NEAR(vessel.marginY, 0.01f * c.height, 1e-3f);
    // A fixed seed makes the box's random draws the same on each run.
    std::mt19937 engine(1);
    const TelegraphBox box(c.width, c.height, 0.4f, engine);
    EXPECT_NEAR(box.boxSide, 0.8f * c.drawnHeight, 1e-3f);
    EXPECT_NEAR(box.holeWidth, 0.4f * c.drawnHeight, 1e-3f);
}

// 1024 x 600, at 1.707:1, lies just above the limit and keeps its height; the last four screens
// are narrower and take theirs from the width.
INSTANTIATE_TEST_SUITE_P(
    Shapes, VesselOnScreen,
    testing::Values(ScreenCase{1920, 1080, 1080}, ScreenCase{1366, 768, 768},
                    ScreenCase{1024, 600, 600}, ScreenCase{2560, 1080, 1080},
                    ScreenCase{1280, 800, 1280 / 1.7f}, ScreenCase{1440, 900, 1440 / 1.7f},
                    ScreenCase{1024, 768, 1024 / 1.7f}, ScreenCase{1280, 1024, 1280 / 1.7f}),
    [](const testing::TestParamInfo<ScreenCase>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

}  // namespace
