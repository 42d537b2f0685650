#include "FrameStep.h"

#include "GasScenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace {

Particle disc(sf::Vector2f centre, sf::Vector2f velocity, float radius = 5.0f)
{
    return Particle(centre, velocity, radius, sf::Color::Blue, 20);
}

TEST(FrameStep, PairsAreTakenInLexicographicOrder)
{
    // A moving disc hits the first of two resting discs that touch each other:
    // pair (0, 1) hands the velocity on, pair (1, 2) hands it on again.
    std::vector<Particle> row = {disc({40, 50}, {3, 0}), disc({50, 50}, {0, 0}),
                                 disc({60, 50}, {0, 0})};
    collidePairs(row);
    EXPECT_EQ(row[0].velocity, sf::Vector2f(0, 0));
    EXPECT_EQ(row[1].velocity, sf::Vector2f(0, 0));
    EXPECT_EQ(row[2].velocity, sf::Vector2f(3, 0));
    EXPECT_EQ(row[2].centre(), sf::Vector2f(60, 50)) << "collisions do not move discs";
}

TEST(FrameStep, ADiscInACornerIsReflectedByBothWallsInOneFrame)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    // The bottom-right corner of the large volume: bottom wall, then right wall.
    const sf::Vector2f corner = vessel.largeVolumeShape.getPosition() +
                                sf::Vector2f(vessel.largeVolumeSide, vessel.largeVolumeSide) -
                                sf::Vector2f(2 * vessel.wallThickness, 2 * vessel.wallThickness);
    std::vector<Particle> gas = {disc(corner - sf::Vector2f(4, 4), {2, 3})};
    stepGas(gas, vessel);
    EXPECT_EQ(gas[0].velocity, sf::Vector2f(-2, -3));
    EXPECT_EQ(gas[0].centre(), corner - sf::Vector2f(6, 7));
}

TEST(FrameStep, ADiscTouchingBothFacesOfASideIsReflectedOnce)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.0f);
    // On the partition, between the middles of its two faces and nearer the
    // inner one, moving out of the small volume (down-right): the bounding
    // square reaches into both faces. The inner face reflects it; the outer
    // face must not send it out again.
    const auto middleOf = [](const Wall& w) {
        return w.shape.getTransform().transformPoint(w.shape.getSize() / 2.0f);
    };
    const sf::Vector2f inner = middleOf(vessel.walls[Vessel::bottomPieceInner]),
                       outer = middleOf(vessel.walls[Vessel::bottomPieceOuter]);
    const sf::Vector2f between = inner + 0.4f * (outer - inner);
    ASSERT_TRUE(touches(disc(between, {}, 3), vessel.walls[Vessel::bottomPieceInner]));
    ASSERT_TRUE(touches(disc(between, {}, 3), vessel.walls[Vessel::bottomPieceOuter]));

    std::vector<Particle> gas = {disc(between, {4, 4}, 3)};
    reflectFromWalls(gas, vessel.walls, vessel.twinFace.data());
    EXPECT_NEAR(gas[0].velocity.x, -4, 1e-5f);
    EXPECT_NEAR(gas[0].velocity.y, -4, 1e-5f);

    // Without the pairing the outer face undoes the inner face's reflection.
    std::vector<Particle> unpaired = {disc(between, {4, 4}, 3)};
    reflectFromWalls(unpaired, vessel.walls);
    EXPECT_NEAR(unpaired[0].velocity.x, 4, 1e-5f);
    EXPECT_NEAR(unpaired[0].velocity.y, 4, 1e-5f);

    // Nearer the outer face (a disc coming from the large volume), only the
    // outer face reflects: it is sent back into the large volume.
    const sf::Vector2f outside = inner + 0.6f * (outer - inner);
    std::vector<Particle> incoming = {disc(outside, {-4, -4}, 3)};
    reflectFromWalls(incoming, vessel.walls, vessel.twinFace.data());
    EXPECT_NEAR(incoming[0].velocity.x, 4, 1e-5f);
    EXPECT_NEAR(incoming[0].velocity.y, 4, 1e-5f);
}

const int soakFrames = 3000;

TEST(FrameStepGas, AClosedSmallVolumeKeepsEveryDisc)
{
    GasScenario gas(0.0f, 1000, 2026);
    for (int frame = 0; frame < soakFrames; ++frame) {
        stepGas(gas.particles, gas.vessel);
        ASSERT_EQ(gas.vessel.countInSmallVolume(gas.particles), gas.particles.size())
            << "a disc left the closed small volume at frame " << frame;
    }
}

TEST(FrameStepGas, NoDiscEverLeavesTheOpenVessel)
{
    GasScenario gas(GasScenario::openHoleFraction, 1000, 2027);
    std::size_t leftTheSmallVolume = 0;
    for (int frame = 0; frame < soakFrames; ++frame) {
        stepGas(gas.particles, gas.vessel);
        for (const Particle& p : gas.particles)
            ASSERT_TRUE(gas.vessel.holds(p.centre()))
                << "a disc left the vessel at frame " << frame << ": " << p.centre().x << ", "
                << p.centre().y;
    }
    leftTheSmallVolume = gas.particles.size() - gas.vessel.countInSmallVolume(gas.particles);
    EXPECT_GT(leftTheSmallVolume, 100u) << "the gas must flow out through the hole";
}

TEST(FrameStepGas, StandingDiscsNeverMove)
{
    Vessel vessel(1920, 1080, 0.3f, 0.1f);
    std::mt19937 engine(3);
    auto particles = randomStart(vessel, 200, 3.0f, 0.0f, sf::Color::Blue, engine);
    const auto start = particles;
    for (int frame = 0; frame < 30; ++frame)
        stepGas(particles, vessel);
    for (std::size_t i = 0; i < particles.size(); ++i)
        EXPECT_EQ(particles[i].centre(), start[i].centre());
}

// Where a centre is, for the walls' promise, with the hole closed. Each side
// of the small square is two faces back to back, t thick each: a disc of the
// small volume stays on its side of the line between them (t inside the
// drawn side), a disc of the large volume in the large square and off that
// part of the small square.
enum class Zone { Small, Large, Outside };

// How deep a centre lies inside the drawn small square: its distance from
// the nearest side line (negative outside).
double depthInSmallSquare(const Vessel& v, sf::Vector2f c)
{
    const double sqrt2 = std::sqrt(2.0), a = v.smallVolumeSide;
    const double s1 = v.marginX + v.marginY + a / sqrt2, s2 = s1 + sqrt2 * a;
    const double d1 = v.marginX - v.marginY - a / sqrt2, d2 = v.marginX - v.marginY + a / sqrt2;
    const double sum = c.x + c.y, difference = c.x - c.y;
    return std::min({sum - s1, s2 - sum, difference - d1, d2 - difference}) / sqrt2;
}

bool inLargeSquare(const Vessel& v, sf::Vector2f c, float inset = 0)
{
    const sf::Vector2f corner = v.largeVolumeShape.getPosition();
    const float L = v.largeVolumeSide;
    return corner.x + inset <= c.x && c.x <= corner.x + L - inset && corner.y + inset <= c.y &&
           c.y <= corner.y + L - inset;
}

Zone zoneOf(const Vessel& v, sf::Vector2f c)
{
    if (depthInSmallSquare(v, c) >= v.wallThickness)
        return Zone::Small;
    return inLargeSquare(v, c) ? Zone::Large : Zone::Outside;
}

// A launch starts clear of every face: in the small volume, or in the large
// volume off the small square, as the overlap test's square sees the disc.
bool clearStart(const Vessel& v, sf::Vector2f c, float reach)
{
    const float walls = 2 * v.wallThickness;
    return depthInSmallSquare(v, c) > walls + reach ||
           (inLargeSquare(v, c, walls + reach) && depthInSmallSquare(v, c) < -reach);
}

const char* zoneName(Zone z)
{
    return z == Zone::Small ? "small volume" : z == Zone::Large ? "large volume" : "outside";
}

struct FaceFrame {
    sf::Vector2f normal, tangent;
    float front;              // the face's edge on its normal's side, along the normal
    float alongFrom, alongTo;  // its extent along the tangent
};

FaceFrame frameOf(const Wall& w)
{
    FaceFrame f{w.normal, {-w.normal.y, w.normal.x}, -1e30f, 1e30f, -1e30f};
    for (std::size_t i = 0; i < 4; ++i) {
        const sf::Vector2f c = w.shape.getTransform().transformPoint(w.shape.getPoint(i));
        f.front = std::max(f.front, c.x * f.normal.x + c.y * f.normal.y);
        const float along = c.x * f.tangent.x + c.y * f.tangent.y;
        f.alongFrom = std::min(f.alongFrom, along);
        f.alongTo = std::max(f.alongTo, along);
    }
    return f;
}

// A vessel with its partition closed, so that no disc may change volumes:
// the screen, the small volume and the radius of the discs launched.
struct HeldCase {
    unsigned width, height;
    float smallVolume;
    float radius;
};

std::string caseName(const testing::TestParamInfo<HeldCase>& info)
{
    std::ostringstream name;
    name << info.param.width << "x" << info.param.height << "_small"
         << int(info.param.smallVolume * 100) << "_radius" << int(info.param.radius);
    return name.str();
}

class WallsHold : public testing::TestWithParam<HeldCase> {};

// Single discs launched at every face from the side it sends discs to, at
// speeds up to the longest step the frame step holds (a / 4, 15 to 270 px
// per frame here, against the slider's largest component 5 and a relaxed gas's
// tail: at speed 5 a disc reaches 13 px per frame about once in 10^5 speeds
// drawn), at angles from -80 to 80 degrees off the face's normal, at five
// places along the face, from just clear of it to almost a step away. Each
// is followed for four frames (it reaches the face in the first) and must
// stay in the volume it started in.
TEST_P(WallsHold, EveryDiscLaunchedAtAFaceStaysInItsVolume)
{
    const HeldCase c = GetParam();
    const Vessel vessel(c.width, c.height, c.smallVolume, 0.0f);
    const float bound = vessel.heldStep();
    const float reach = c.radius * std::sqrt(2.0f);
    std::size_t launched = 0, failures = 0;
    std::ostringstream firstFailures;
    for (std::size_t w = 0; w < vessel.walls.size(); ++w) {
        const FaceFrame f = frameOf(vessel.walls[w]);
        for (const float speed : {2.0f, 5.0f, 13.3f, 0.5f * bound, 0.99f * bound})
            for (int degrees = -80; degrees <= 80; degrees += 20)
                for (const float place : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
                    for (const float distance : {reach + 0.5f, 0.5f * speed, 0.95f * speed}) {
                        const float along = f.alongFrom + place * (f.alongTo - f.alongFrom);
                        const sf::Vector2f start = (f.front + std::max(distance, reach + 0.5f)) *
                                                       f.normal + along * f.tangent;
                        if (!clearStart(vessel, start, reach))
                            continue;  // this face sends discs out of the vessel, or
                                       // the place is near another face
                        const Zone zone = zoneOf(vessel, start);
                        const double angle = degrees * 3.14159265358979 / 180;
                        const sf::Vector2f in = -f.normal;
                        const sf::Vector2f direction =
                            float(std::cos(angle)) * in + float(std::sin(angle)) * f.tangent;
                        std::vector<Particle> gas = {disc(start, speed * direction, c.radius)};
                        ++launched;
                        for (int frame = 0; frame < 4; ++frame) {
                            stepGas(gas, vessel);
                            const Zone now = zoneOf(vessel, gas[0].centre());
                            if (now == zone)
                                continue;
                            if (++failures <= 5)
                                firstFailures << "face " << w << ", speed " << speed << ", "
                                              << degrees << " degrees, place " << place
                                              << ", " << distance << " px away: from the "
                                              << zoneName(zone) << " to the " << zoneName(now)
                                              << " at frame " << frame << "\n";
                            break;
                        }
                    }
    }
    RecordProperty("launched", static_cast<int>(launched));
    EXPECT_GT(launched, 5000u);
    EXPECT_EQ(failures, 0u) << firstFailures.str();
}

INSTANTIATE_TEST_SUITE_P(Screens, WallsHold,
                         testing::Values(HeldCase{1024, 600, 0.1f, 1.0f},
                                         HeldCase{1024, 600, 0.2f, 10.0f},
                                         HeldCase{1920, 1080, 0.3f, 3.0f},
                                         HeldCase{3840, 2160, 0.5f, 1.0f}),
                         caseName);

// A disc in the hole moving along the partition faster than the hole and its
// edges are wide (h + 2t): mirrored from edge to edge it would never settle;
// it goes across, out of the hole, and never into a piece of the partition.
TEST(FrameStep, ADiscRacingAlongTheHoleLeavesItAcross)
{
    const Vessel vessel(1024, 600, 0.1f, 0.005f);
    const FaceFrame edge = frameOf(vessel.walls[Vessel::bottomPieceHoleEdge]);
    const sf::Vector2f middle =
        (vessel.walls[Vessel::bottomPieceHoleEdge].shape.getTransform().transformPoint(
             vessel.walls[Vessel::bottomPieceHoleEdge].shape.getSize() / 2.0f) +
         vessel.walls[Vessel::rightPieceHoleEdge].shape.getTransform().transformPoint(
             vessel.walls[Vessel::rightPieceHoleEdge].shape.getSize() / 2.0f)) /
        2.0f;
    const float step = vessel.holeWidth + 2 * vessel.wallThickness + 4;
    std::vector<Particle> gas = {disc(middle, step * edge.normal, 1.0f)};
    const StepCounts counts = stepGas(gas, vessel);
    EXPECT_GT(counts.facesHeld, 0u);
    EXPECT_NE(zoneOf(vessel, gas[0].centre()), Zone::Outside);
    const sf::Vector2f moved = gas[0].centre() - middle;
    EXPECT_NEAR(std::fabs(moved.x * edge.normal.x + moved.y * edge.normal.y), 0, 1e-3)
        << "across the hole, not along it";
}

// The fault the rule mends, as it was seen: on a small screen a disc 1.8 px
// clear of the inner face of the small volume's upper-left side moves at 13.3
// px per frame (a relaxed gas at speed 5 reaches it now and then) straight at
// it. It landed nearer the middle of the outer face, which let it out.
TEST(FrameStep, AFastDiscDoesNotJumpIntoTheOuterFaceOfASide)
{
    const Vessel vessel(1024, 600, 0.233333f, 0.04998f);
    const FaceFrame inner = frameOf(vessel.walls[Vessel::upperLeftInner]);
    const float reach = std::sqrt(2.0f);
    const float along = (inner.alongFrom + inner.alongTo) / 2;
    const sf::Vector2f start = (inner.front + reach + 1.8f) * inner.normal + along * inner.tangent;
    std::vector<Particle> gas = {disc(start, -13.3f * inner.normal, 1.0f)};
    std::size_t held = 0;
    for (int frame = 0; frame < 5; ++frame) {
        held += stepGas(gas, vessel).facesHeld;
        ASSERT_EQ(zoneOf(vessel, gas[0].centre()), Zone::Small) << "frame " << frame;
    }
    EXPECT_EQ(held, 1u);
}

TEST(FrameStep, TheStepCountsThePairsItTurns)
{
    const Vessel vessel(1920, 1080, 0.3f, 0.1f);
    const sf::Vector2f middle = vessel.largeVolumeShape.getPosition() +
                                sf::Vector2f(vessel.largeVolumeSide, vessel.largeVolumeSide) / 2.0f;
    // Two pairs approaching while they touch, one pair touching but parting.
    std::vector<Particle> gas = {
        disc(middle, {1, 0}), disc(middle + sf::Vector2f(9, 0), {-1, 0}),
        disc(middle + sf::Vector2f(0, 50), {0, 1}), disc(middle + sf::Vector2f(0, 59), {0, 0}),
        disc(middle + sf::Vector2f(0, 100), {-1, 0}), disc(middle + sf::Vector2f(9, 100), {1, 0})};
    EXPECT_EQ(stepGas(gas, vessel).pairsTurned, 2u);
}

}  // namespace
