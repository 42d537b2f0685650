#pragma once

#include "CollisionTheory.h"
#include "DecayTheory.h"
#include "DemonstrationTable.h"
#include "Effusion.h"
#include "Particle.h"
#include "TheoryConstants.h"
#include "VelocityLaws.h"
#include "Vessel.h"
#include "VesselRoom.h"

#include <SFML/Graphics/Color.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

// The fluctuation demonstration ("Флуктуации числа частиц"): the discs are
// spread over both volumes, and the count in the small volume, recorded at
// every counting tick, fluctuates around N p. What it is held to: the
// binomial law of independent discs, its variance narrowed by the
// compressibility of hard discs that exclude one another as the frame step's
// discs do, and the decay theory's relaxation time of the two volumes'
// exchange. Derivations: docs/physics.md, "Number fluctuations".
namespace fluctuation {

inline constexpr int number = demonstrationOf(RunKind::Fluctuation).number;  // in the table

// How many places a disc of the start tries before it takes one that
// overlaps another disc: only a packing near jamming runs out of them.
inline constexpr int placementTries = 2000;

// The start: `particleCount` discs at uniformly random places in the room the
// centres have in the whole vessel (as the speed demonstration fills it), no
// two overlapping while a free place is found within `placementTries`; each
// velocity component uniform in [-maxInitialSpeed, maxInitialSpeed). Throws
// ParticlesDoNotFit when they do not fit in memory.
template <class Engine>
std::vector<Particle> spreadStart(const Vessel& vessel, std::size_t particleCount,
                                  float particleRadius, float maxInitialSpeed,
                                  sf::Color particleColor, Engine& engine)
{
    const sf::FloatRect box = vessel.fillBounds(particleRadius);
    std::uniform_real_distribution<float> x(box.left, box.left + box.width);
    std::uniform_real_distribution<float> y(box.top, box.top + box.height);
    std::uniform_real_distribution<float> velocity(-maxInitialSpeed, maxInitialSpeed);
    const float reach = 2 * particleRadius;
    std::vector<sf::Vector2f> placed;
    const auto isFree = [&](sf::Vector2f c) {
        for (const sf::Vector2f& q : placed) {
            const float dx = c.x - q.x, dy = c.y - q.y;
            if (dx * dx + dy * dy <= reach * reach)
                return false;
        }
        return true;
    };
    return makeParticles(particleCount, [&] {
        sf::Vector2f centre = {box.left + box.width / 2, box.top + box.height / 2};
        bool inside = false;
        for (int i = 0; i < placementTries; ++i) {
            const sf::Vector2f tried{x(engine), y(engine)};
            if (!vessel.inFillRegion(tried, particleRadius))
                continue;
            if (!inside || isFree(tried)) {
                centre = tried;  // the first place in the room, or a free one
                inside = true;
                if (isFree(tried))
                    break;
            }
        }
        placed.push_back(centre);
        const float vx = velocity(engine);
        const float vy = velocity(engine);
        return Particle(centre, {vx, vy}, particleRadius, particleColor, circlePointCount);
    });
}

// What the counts of the small volume are held to.
struct Theory {
    double share;             // p, the small volume's share of the centres' room
    double packing;           // eta = N pi r^2 / (area inside the walls)
    double steppedPacking;    // eta of hard discs excluding what the frame step excludes
    double compressibility;   // S = kT (dn/dP)_T of those hard discs (Henderson), 1 when thin
    double binomialVariance;  // N p (1 - p), independent discs
    double variance;          // N p (1 - p) S
    double escapeRate;        // lambda, per disc, per second (the decay theory's)
    double correlationTime;   // (1 - p) S / lambda, seconds
};

// S for hard discs of packing eta from Henderson's equation of state
// Z = (1 + eta^2 / 8) / (1 - eta)^2: 1 / d(eta Z)/d(eta). NaN where the
// discs would cover the whole area or more (they overlap then, and no fluid
// law holds): the window shows a dash for the theory's values.
inline double hardDiscCompressibility(double eta)
{
    if (!(eta < 1))
        return std::numeric_limits<double>::quiet_NaN();
    const double d = 1 - eta;
    return d * d * d / (1 + eta + 3 * eta * eta / 8 - eta * eta * eta / 8);
}

inline Theory theory(const Vessel& vessel, std::size_t particleCount, double radius,
                     double maxSpeed, std::size_t frameRate)
{
    const DecayTheory decay = decayTheory(vessel, radius, maxSpeed, Velocities::Relaxed);
    Theory t{};
    const double n = double(particleCount);
    t.share = decay.room.equilibriumShare();
    const double area = vesselFillArea(vessel, 0.0);
    t.packing = n * theoryConstants::pi * radius * radius / area;
    // A hard disc excludes 4 times its own area (the reach 2r around it).
    const double excluded = relaxedExcludedArea(squareStartMeanSquareSpeed(maxSpeed), radius);
    t.steppedPacking = n * excluded / 4 / area;
    t.compressibility = hardDiscCompressibility(t.steppedPacking);
    t.binomialVariance = n * t.share * (1 - t.share);
    t.variance = t.binomialVariance * t.compressibility;
    t.escapeRate = decay.holeEnds * double(frameRate);
    t.correlationTime = (1 - t.share) * t.compressibility / t.escapeRate;
    return t;
}

// The binomial law B(N, p) at `k`.
inline double binomialProbability(std::size_t particleCount, double p, std::size_t k)
{
    if (k > particleCount)
        return 0;
    if (p <= 0 || p >= 1)
        return (p <= 0 ? k == 0 : k == particleCount) ? 1.0 : 0.0;
    const double n = double(particleCount), kk = double(k);
    return std::exp(std::lgamma(n + 1) - std::lgamma(kk + 1) - std::lgamma(n - kk + 1) +
                    kk * std::log(p) + (n - kk) * std::log1p(-p));
}

// B(N, p) at each count 0..N, as the plot compares the counts with it.
inline std::vector<double> binomialLaw(std::size_t particleCount, double p)
{
    std::vector<double> law;
    for (std::size_t k = 0; k <= particleCount; ++k)
        law.push_back(binomialProbability(particleCount, p, k));
    return law;
}

// The counts of one run or of several, each a series of counts at ticks
// `tickSeconds` apart: their mean, their variance about it, and their
// autocorrelation, all series pooled about the one mean.
struct CountMoments {
    double mean = 0;
    double variance = 0;
    std::vector<double> autocorrelation;  // rho at lags 0, 1, ... ticks
};

inline CountMoments countMoments(const std::vector<std::vector<std::uint64_t>>& series,
                                 std::size_t maxLag)
{
    CountMoments m;
    double sum = 0;
    std::size_t n = 0;
    for (const auto& s : series)
        for (std::uint64_t c : s) {
            sum += double(c);
            ++n;
        }
    if (n < 2)
        return m;
    m.mean = sum / double(n);
    std::vector<double> covariance(maxLag + 1, 0.0);
    std::vector<std::size_t> pairs(maxLag + 1, 0);
    for (const auto& s : series)
        for (std::size_t i = 0; i < s.size(); ++i)
            for (std::size_t k = 0; k <= maxLag && i + k < s.size(); ++k) {
                covariance[k] += (double(s[i]) - m.mean) * (double(s[i + k]) - m.mean);
                ++pairs[k];
            }
    m.variance = covariance[0] / double(n - 1);
    for (std::size_t k = 0; k <= maxLag && pairs[k] > 0; ++k)
        m.autocorrelation.push_back(covariance[0] > 0 ? (covariance[k] / double(pairs[k])) /
                                                            (covariance[0] / double(n))
                                                      : 0.0);
    return m;
}

// The time over which the autocorrelation falls to 1/e, its logarithm taken
// as a straight line between the ticks around it (exact for an exponential);
// NaN while it has not fallen so far.
inline double correlationTime(const std::vector<double>& autocorrelation, double tickSeconds)
{
    const double target = -1.0;  // log(1/e)
    for (std::size_t k = 1; k < autocorrelation.size(); ++k) {
        if (autocorrelation[k] > std::exp(target))
            continue;
        const double before = std::log(autocorrelation[k - 1]);
        if (autocorrelation[k] <= 0)
            return tickSeconds * (double(k - 1) + 1.0);
        const double after = std::log(autocorrelation[k]);
        return tickSeconds * (double(k - 1) + (before - target) / (before - after));
    }
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace fluctuation
