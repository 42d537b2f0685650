/*
 * Follows a gas's speeds towards Maxwell's law. speedState measures the starting discs once and
 * fixes what later ticks are judged against: the histogram's range, the critical distance and the
 * theoretical free time. speedTick then refreshes the histogram, the distance and the collision
 * figures in that same SpeedState. As the range stays fixed, histograms of different ticks can be
 * compared bin by bin.
 */
#include "SpeedTick.h"

#include "AnimationTime.h"
#include "KineticTheory.h"

#include <cmath>

std::vector<double> speedsPerSecond(const std::vector<Particle>& particles,
                                    std::size_t frameRate)
{
    std::vector<double> speeds = speedsOf(particles);
    for (double& v : speeds)
        v *= static_cast<double>(frameRate);
    return speeds;
}

SpeedState speedState(const Vessel& vessel, const std::vector<Particle>& particles,
                      float particleRadius, std::size_t frameRate)
{
    SpeedState s;
    s.frameRate = frameRate;
    s.particleCount = particles.size();
    const std::vector<double> speeds = speedsPerSecond(particles, frameRate);
    s.meanSquareSpeed = meanSquare(speeds);
    s.speedMax = speedRangeInRms * std::sqrt(s.meanSquareSpeed);
    const double perFrame = static_cast<double>(frameRate);
    // meanFreeTime is given the speed per frame, so its result is in frames until divided by
    // perFrame. At 30 frames a second, 900 px²/s² goes in as 1 px²/frame², and a result of 60
    // frames becomes 2 s.
    s.meanFreeTime = meanFreeTime(static_cast<double>(s.particleCount),
                                  vesselFillArea(vessel, particleRadius), particleRadius,
                                  s.meanSquareSpeed / (perFrame * perFrame)) /
                     perFrame;
    s.agreementDistance = agreementDistance(s.particleCount);
    s.tooFewToTest = s.particleCount < leastTestedSpeedCount;
    s.start = speedHistogram(speeds, s.speedMax, speedBinCount);
    s.now = s.start;
    s.distance = rayleighDistance(speeds);
    return s;
}

namespace {

// Each pair turned is a collision of two discs.
void countCollisions(SpeedState& state, std::uint64_t frameCounter)
{
    if (state.particleCount == 0)
        return;
    state.collisionsPerDisc = 2.0 * static_cast<double>(state.pairsTurned) /
                              static_cast<double>(state.particleCount);
    // At frame 300 and 30 frames a second, 10 s have passed; 50 pairs turned among 100 discs make
    // one collision per disc, hence 10 s between collisions.
    const double elapsed = static_cast<double>(frameCounter) / static_cast<double>(state.frameRate);
    state.collisionTime = state.collisionsPerDisc > 0
                              ? elapsed / state.collisionsPerDisc
                              : std::numeric_limits<double>::infinity();
}

}  // namespace

bool speedTick(SpeedState& state, std::uint64_t frameCounter,
               const std::vector<Particle>& particles)
{
    const std::vector<double> speeds = speedsPerSecond(particles, state.frameRate);
    state.now = speedHistogram(speeds, state.speedMax, speedBinCount);
    state.distance = rayleighDistance(speeds);
    // Must run before the agreement is recorded below, which copies this tick's collisionsPerDisc.
    countCollisions(state, frameCounter);
    // Too few discs cannot be told from the start's law; discs that stand
    // still have no law to agree with.
    const bool judged = !state.tooFewToTest && state.meanSquareSpeed > 0;
    // The first agreement is final: once agreementTime is set, later ticks return false even if
    // the distance rises again. Written as !(a < b), the test also turns away a distance that is
    // NaN.
    if (!judged || state.agreementTime || !(state.distance < state.agreementDistance))
        return false;
    state.agreementTime = animationTime(frameCounter, state.frameRate);
    state.agreementCollisions = state.collisionsPerDisc;
    return true;
}
