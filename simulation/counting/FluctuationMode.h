#pragma once

#include "CollisionTheory.h"
#include "CountSeries.h"
#include "DecayTheory.h"
#include "DemonstrationTable.h"
#include "Effusion.h"
#include "Particle.h"
#include "TheoryConstants.h"
#include "VelocityLaws.h"
#include "Vessel.h"
#include "VesselRoom.h"

#include <SFML/Graphics/Color.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

// The fluctuation demonstration ("Флуктуации числа частиц"): the discs are
// spread over both volumes, and the count in the small volume, recorded at
// every counting tick once the gas has settled, fluctuates around N p. What
// it is held to: the binomial law of independent discs, narrowed by the
// compressibility of hard discs that exclude one another as the frame step's
// discs do, within the range of gases where long runs confirm it. The decay
// theory's relaxation time of the two volumes' exchange sets how far back
// the estimates look. Derivations: docs/physics.md, "Number fluctuations".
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

// The counts the window and the runner judge begin this long after the start:
// the spread start's gas has not settled before (docs/physics.md, "Settled
// counts", measures how far the small volume's mean count stands off).
inline constexpr double settledSeconds = 20;

inline bool isSettled(std::uint64_t frame, std::size_t frameRate)
{
    return double(frame) >= settledSeconds * double(frameRate);
}

// The lags a run's estimate sums over: windowFactor times the dilute
// relaxation time (1 - p) / lambda of the exchange, which long runs find at
// least as long as the count's integrated time wherever the law holds (the
// crowding only shortens it; docs/physics.md). The long runs' own estimate
// sums `truthWindowScale` times as far, to catch the slow tail of the
// count's autocorrelation.
inline constexpr double truthWindowScale = 3;
inline std::size_t countWindow(const Theory& t, double tickSeconds, double scale = 1)
{
    const double diluteRelaxation = (1 - t.share) / t.escapeRate;
    return countseries::windowFor(scale * diluteRelaxation / tickSeconds);
}

// Whether the law of the count (its mean N p, its variance N p (1 - p) S)
// holds for a gas, as long runs of the runner find it over the launcher's
// range (docs/physics.md, "The law's reach"), and why not where it does not.
enum class LawReach {
    Holds,
    TooFewDiscs,  // too few discs for the small volume to hold a count that varies
    TooThin,      // too few collisions to break the walls' closed orbits
    TooCrowded,   // crowded beyond what the narrowing by S is confirmed for
};
// The limits of the reach, from those runs (docs/fluctuations.md): with 30
// discs of radius 2 the small volume holds 17 % more than N p, with 10 half
// as much again, while 100 and 200 hold it within 1 %; 1000 discs of radius
// 7 (eta_s 0.176) keep the law within its band, those of radius 10 hold 16 %
// more than N p with half as much variance again as the law's.
inline constexpr double leastMeanCount = 1;         // N p
inline constexpr double leastDiscCount = 100;       // N, as few discs seldom meet
inline constexpr double mostSteppedPacking = 0.18;  // eta as the frame step excludes

inline LawReach lawReach(const Theory& t, std::size_t particleCount)
{
    if (double(particleCount) * t.share < leastMeanCount)
        return LawReach::TooFewDiscs;
    if (double(particleCount) < leastDiscCount)
        return LawReach::TooThin;
    if (!(t.steppedPacking <= mostSteppedPacking))
        return LawReach::TooCrowded;
    return LawReach::Holds;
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

// The law of the count: B(N, p) narrowed by the crowding, P(k) in proportion
// to B(N, p, k)^(1/S) exp(mu k). Its logarithm is the binomial's, a free
// energy, divided by S, so that its variance is N p (1 - p) S where the count
// is near normal; mu, a shift of the chemical potential, holds its mean at
// N p, which the narrowing would otherwise pull towards the most likely
// count. Where S is 1 it is B(N, p) itself.
inline std::vector<double> countLaw(std::size_t particleCount, double p, double compressibility)
{
    const std::vector<double> binomial = binomialLaw(particleCount, p);
    if (compressibility == 1 || !(compressibility > 0))
        return binomial;
    const auto tilted = [&](double mu) {
        std::vector<double> law;
        double sum = 0, peak = -INFINITY;
        for (std::size_t k = 0; k < binomial.size(); ++k)
            peak = std::max(peak, std::log(binomial[k]) / compressibility + mu * double(k));
        for (std::size_t k = 0; k < binomial.size(); ++k) {
            law.push_back(std::exp(std::log(binomial[k]) / compressibility + mu * double(k) - peak));
            sum += law.back();
        }
        double mean = 0;
        for (std::size_t k = 0; k < law.size(); ++k) {
            law[k] /= sum;
            mean += law[k] * double(k);
        }
        return std::make_pair(law, mean);
    };
    // The mean grows with mu: halve the bracket until it holds N p.
    const double target = double(particleCount) * p;
    double low = -20, high = 20;
    for (int i = 0; i < 80; ++i) {
        const double mid = (low + high) / 2;
        (tilted(mid).second < target ? low : high) = mid;
    }
    return tilted((low + high) / 2).first;
}

// The standard deviation of the share of `counts` correlated counts that
// fall on a value of probability `probability`, the counts' integrated
// correlation time being `integratedTicks`: the counts are worth
// counts / (2 tau) independent ones, and a value's indicator decorrelates no
// slower than the count itself.
inline double shareScatter(double probability, double counts, double integratedTicks)
{
    const double independent = counts / std::max(1.0, 2 * integratedTicks);
    return std::sqrt(probability * (1 - probability) / independent);
}

}  // namespace fluctuation
