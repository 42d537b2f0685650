#pragma once

#include "Particle.h"

#include <cstddef>
#include <vector>

// The speeds of the gas against Maxwell's law. In two dimensions Maxwell's
// law for the speed v is the Rayleigh law
//
//     f(v) = (2 v / M) exp(-v^2 / M),   F(v) = 1 - exp(-v^2 / M),
//
// M the mean square speed. Walls only turn velocities; collisions share the
// energy out, and the gas relaxes to this law with its own M, which the
// collisions keep.

// The speed of every disc, in list order (pixels per frame).
std::vector<double> speedsOf(const std::vector<Particle>& particles);

// The mean of v^2 (0 for no speeds).
double meanSquare(const std::vector<double>& speeds);

double rayleighDensity(double speed, double meanSquareSpeed);
double rayleighCdf(double speed, double meanSquareSpeed);

// The Kolmogorov-Smirnov distance of the speeds from the Rayleigh law with
// their own mean square speed: the largest gap between their empirical
// distribution function and F. 0 for no speeds, or when they all stand still.
double rayleighDistance(std::vector<double> speeds);

// The distance below which N speeds agree with the law at the 1 % level:
// Maxwell's speeds lie at or beyond it once in a hundred. The law's mean
// square is the speeds' own, so the distance is that of v^2 from the
// exponential law with the sample's own mean, which lies nearer than from a
// law fixed in advance (at N = 1000, 1.29 / sqrt N against 1.63 / sqrt N).
// From a table of sqrt(N) times it, measured by Monte Carlo from N = 2 to
// 2000 (tests/physics/AgreementLevels.cpp, docs/physics.md), interpolated
// linearly in 1 / sqrt N; beyond 2000 the table's last value. Infinite for
// fewer than two speeds, whose distance is fixed (1 - 1/e for one).
double agreementDistance(std::size_t speedCount);

// The fewest discs for which the agreement test means something: it must
// tell the start's square law from Maxwell's as surely as it accepts
// Maxwell's, failing the start in 99 % of draws or more. With fewer discs
// the start itself too often passes, and the window would report agreement
// at once (from 135 discs on the start fails in 99.1 % of draws, at 130 in
// 98.8 %; docs/physics.md, "The agreement test's level").
inline constexpr std::size_t leastTestedSpeedCount = 135;

// <v^4> / <v^2>^2: 2 for Maxwell's law, 1.4 for the start's components
// uniform in [-v, v]. With N discs of fixed total energy the equilibrium
// value is 2 N / (N + 1) (see equilibriumFourthMomentRatio).
double fourthMomentRatio(const std::vector<double>& speeds);
double equilibriumFourthMomentRatio(std::size_t particleCount);

// The share of the speeds in each of `binCount` equal bins from 0 to
// `speedMax`, divided by the bin's width: a probability density that the
// Rayleigh density can be drawn over. Speeds at or beyond `speedMax` fall
// into no bin.
struct SpeedHistogram {
    double speedMax = 0;
    std::vector<double> density;

    double binWidth() const { return density.empty() ? 0 : speedMax / density.size(); }
    double binCentre(std::size_t bin) const { return (bin + 0.5) * binWidth(); }
};
SpeedHistogram speedHistogram(const std::vector<double>& speeds, double speedMax,
                              std::size_t binCount);
