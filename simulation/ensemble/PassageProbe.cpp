/*
 * Estimates by random launches how wide the hole is for single discs. Each launch draws a
 * velocity, a point on a line in front of the hole and a phase within the frame, then follows the
 * disc through the frame step's wall and move passes until it is through, back or out of time. The
 * share that passes, weighted by outward speed, times the length of the line gives the width.
 */
#include "PassageProbe.h"

#include "FrameStep.h"
#include "PartitionGauge.h"
#include "RandomStart.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

const double sqrt2 = std::sqrt(2.0);
constexpr int longestFollow = 2000;  // frames

// A velocity of the law, in pixels per frame.
sf::Vector2f drawVelocity(Velocities velocities, float maxSpeed, std::mt19937& engine)
{
    if (velocities == Velocities::SquareStart) {
        std::uniform_real_distribution<float> component(-maxSpeed, maxSpeed);
        const float vx = component(engine);
        return {vx, component(engine)};
    }
    // A uniform component on -m to m has variance m * m / 3, so this deviation gives both laws the
    // same mean square speed.
    std::normal_distribution<float> component(0.0f, maxSpeed / std::sqrt(3.0f));
    const float vx = component(engine);
    return {vx, component(engine)};
}

enum class Fate { Through, Back, Undecided };

// Follows one disc alone in the vessel.
Fate follow(Particle disc, const Vessel& vessel, const PartitionGauge& gauge, double startDepth)
{
    std::vector<Particle> alone{disc};
    // The partition's normal is a diagonal, along which an axis-aligned square of half side r
    // reaches r * sqrt 2; the extra pixel puts the disc wholly past the line.
    const double clear = alone[0].radius() * sqrt2 + 1;
    for (int frame = 0; frame < longestFollow; ++frame) {
        reflectFromVessel(alone, vessel);
        moveAll(alone);
        const Particle& p = alone[0];
        const double depth = gauge.depth(p.centre());
        const double inward = -(double(p.velocity.x) + p.velocity.y) / sqrt2;
        if (depth < -clear)
            return Fate::Through;
        // Depth alone does not settle it: a disc heading outward may still reach the hole, so it
        // must also be moving inward.
        if (depth > startDepth && inward > 0)
            return Fate::Back;
    }
    return Fate::Undecided;
}

}  // namespace

PassageWidth measurePassageWidth(const Vessel& vessel, float radius, float maxSpeed,
                                 Velocities velocities, std::size_t launches, std::uint32_t seed)
{
    const PartitionGauge gauge(vessel);
    std::mt19937 engine(seed);
    const double x0 = vessel.marginX, y0 = vessel.marginY, a = vessel.smallVolumeSide;
    const double t = vessel.wallThickness;
    // The middle of the hole on the partition line, and the unit vectors
    // along the partition and out of the small volume.
    const double mx = x0 + 3 * a / (2 * sqrt2), my = y0 + 3 * a / (2 * sqrt2);
    const double alongX = 1 / sqrt2, alongY = -1 / sqrt2;
    const double outX = 1 / sqrt2, outY = 1 / sqrt2;
    // The line reaches past both ends of the hole so that slanting discs starting beside it are
    // sampled too. Extra length does not bias the width, since misses lower the share as the span
    // grows.
    const double margin = 10 + 2 * double(maxSpeed) + 2 * radius;
    const double span = vessel.holeWidth + 2 * margin;
    const double contact = 2 * t + sqrt2 * radius;  // depth at which the square meets the face
    std::uniform_real_distribution<double> aim(-span / 2, span / 2);
    std::uniform_real_distribution<double> phase(0.0, 1.0);

    double flux = 0, passed = 0;
    std::vector<double> weights, outcomes;
    PassageWidth result;
    while (result.launches < launches) {
        const sf::Vector2f v = drawVelocity(velocities, maxSpeed, engine);
        const double outward = v.x * outX + v.y * outY;
        // Discarded draws do not count as launches, and each launch kept has a positive weight.
        if (!(outward > 0))
            continue;
        const double q = aim(engine);
        // Discs move in whole frame steps, so where one stands when it meets the wall depends on
        // its phase; a random f averages over that.
        const double f = phase(engine);
        // On the contact line at q along the hole, then back along the
        // velocity by the part f of a frame's step.
        const double cx = mx + q * alongX - contact * outX - f * v.x;
        const double cy = my + q * alongY - contact * outY - f * v.y;
        const Particle disc({static_cast<float>(cx), static_cast<float>(cy)}, v, radius,
                            sf::Color::Blue, circlePointCount);
        const Fate fate = follow(disc, vessel, gauge, contact + double(maxSpeed) * sqrt2 * 2);
        ++result.launches;
        // An undecided disc stays in the flux as one that did not pass, so the tally shows how
        // many outcomes the width leaves open.
        if (fate == Fate::Undecided)
            ++result.undecided;
        const double through = fate == Fate::Through ? 1 : 0;
        // Faster discs cross a line more often, in proportion to their outward speed. If one at
        // speed 2 passes and one at speed 1 does not, the share is 2/3, not 1/2.
        flux += outward;
        passed += outward * through;
        weights.push_back(outward);
        outcomes.push_back(through);
    }
    // At least one launch is needed, as the flux is otherwise 0.
    const double share = passed / flux;
    double variance = 0;
    // Spread of a weighted ratio: weights 2 and 1 with outcomes 1 and 0 give 4/9 + 4/9, and so an
    // error of about 0.31 of the span.
    for (std::size_t i = 0; i < weights.size(); ++i)
        variance += weights[i] * weights[i] * (outcomes[i] - share) * (outcomes[i] - share);
    result.width = span * share;
    result.standardError = span * std::sqrt(variance) / flux;
    return result;
}
