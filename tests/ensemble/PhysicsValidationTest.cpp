// The gas against kinetic theory and statistical mechanics: each test runs
// the program's own physics (vessel, random start, frame step, counting) for
// a few seconds of computing with fixed seeds.
#include "AnimationTime.h"
#include "DecayMode.h"
#include "Ensemble.h"
#include "EnsembleStatistics.h"
#include "FrameStep.h"
#include "GasRun.h"
#include "KineticTheory.h"
#include "RandomStart.h"
#include "TelegraphRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <thread>

namespace {

const ScreenSize screen{1920, 1080};

std::size_t cores()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

template <class Result>
std::vector<Result> ensemble(std::size_t runs, std::uint32_t seed,
                             const std::function<Result(std::uint32_t)>& run)
{
    return runEnsemble<Result>(runs, cores(), seed, run, [](std::size_t) {});
}

// A number as a test property: six significant digits.
std::string shown(double value)
{
    std::ostringstream text;
    text << std::setprecision(6) << value;
    return text.str();
}

double kineticEnergy(const std::vector<Particle>& particles)
{
    double sum = 0;
    for (const Particle& p : particles)
        sum += double(p.velocity.x) * p.velocity.x + double(p.velocity.y) * p.velocity.y;
    return sum / 2;
}

// Kolmogorov-Smirnov distance of the speeds from the Rayleigh law with the
// same mean square speed.
double rayleighDistance(const std::vector<Particle>& particles)
{
    std::vector<double> speeds;
    double meanSquare = 0;
    for (const Particle& p : particles) {
        const double v2 = double(p.velocity.x) * p.velocity.x + double(p.velocity.y) * p.velocity.y;
        speeds.push_back(std::sqrt(v2));
        meanSquare += v2;
    }
    meanSquare /= static_cast<double>(speeds.size());
    std::sort(speeds.begin(), speeds.end());
    const double n = static_cast<double>(speeds.size());
    double distance = 0;
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        const double cdf = 1 - std::exp(-speeds[i] * speeds[i] / meanSquare);
        distance = std::max({distance, cdf - double(i) / n, double(i + 1) / n - cdf});
    }
    return distance;
}

// The launcher's decay defaults, 1000 discs of radius 3 that cover most of
// the small volume and collide often, with some hole.
struct DenseGas {
    ParameterValues p;
    Vessel vessel;
    std::vector<Particle> particles;

    DenseGas(float holeFraction, std::uint32_t seed)
        : p{1000, 3.0f, 5.0f, 0.233333f, holeFraction},
          vessel(screen.width, screen.height, p.smallVolumeFraction, p.holeFraction)
    {
        std::mt19937 engine(seed);
        particles = randomStart(vessel, p.particleCount, p.particleRadius, p.speed,
                                sf::Color::Blue, engine);
    }
};

TEST(Validation, EveryCollisionPassKeepsTheKineticEnergyToFloatRounding)
{
    DenseGas gas(0.04998f, 11);
    constexpr double floatRounding = 1e-6;  // relative, per pass of some hundred collisions
    double largestChange = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const double before = kineticEnergy(gas.particles);
        collidePairs(gas.particles);
        const double afterPairs = kineticEnergy(gas.particles);
        reflectFromWalls(gas.particles, gas.vessel.walls, gas.vessel.twinFace.data());
        const double afterWalls = kineticEnergy(gas.particles);
        moveAll(gas.particles);
        largestChange = std::max({largestChange, std::fabs(afterPairs - before) / before,
                                  std::fabs(afterWalls - afterPairs) / afterPairs});
    }
    RecordProperty("largest_relative_change", shown(largestChange));
    EXPECT_LT(largestChange, floatRounding);
}

// In the closed small volume the gas relaxes to equilibrium by collisions.
TEST(Validation, AfterRelaxationTheSpeedsFollowTheRayleighLaw)
{
    constexpr float closedHole = 0;
    DenseGas gas(closedHole, 12);
    const double critical = 1.628 / std::sqrt(double(gas.particles.size()));  // 1 %
    EXPECT_GT(rayleighDistance(gas.particles), critical)
        << "the start's square velocities are not yet Maxwell's: the test must see it";
    for (int frame = 0; frame < 300; ++frame)
        stepGas(gas.particles, gas.vessel);
    const double distance = rayleighDistance(gas.particles);
    RecordProperty("ks_distance", shown(distance));
    EXPECT_LT(distance, critical);
}

// 100 discs of radius 1: the dilute limit. The early decay rate of the mean
// count agrees with kinetic theory once the theory takes the room the walls
// leave and the hole the frame step lets a disc through; the formula with the
// drawn sizes or with the sizes for true discs does not.
TEST(Validation, DiluteGasDecaysAtTheKineticRate)
{
    const ParameterValues p{100, 1.0f, 5.0f, 0.233333f, 0.04998f};
    constexpr std::size_t runs = 1000;
    const std::uint64_t frames = 160;  // the fit tick
    const auto results = ensemble<GasRunResult>(runs, 1, [&](std::uint32_t seed) {
        return runGas<DecayMode>(p, screen, frameRate, frames, seed);
    });
    std::vector<std::vector<double>> series;
    for (const GasRunResult& r : results)
        series.emplace_back(r.counts.begin(), r.counts.end());
    const TickBand band = tickBand(series);
    std::vector<double> times;
    for (std::size_t i = 0; i < band.mean.size(); ++i)
        times.push_back(double(i * countingPeriod) / frameRate);
    const double measured = decayRateOfMean(times, band.mean, {4.0 / 3.0, 16.0 / 3.0});

    const Vessel vessel(screen.width, screen.height, p.smallVolumeFraction, p.holeFraction);
    const DecayTheory theory = decayTheory(vessel, p.particleRadius, p.speed);
    const double perSecond = frameRate;
    RecordProperty("measured", shown(measured));
    RecordProperty("theory_drawn", shown(theory.drawn * perSecond));
    RecordProperty("theory_discs", shown(theory.discs * perSecond));
    RecordProperty("theory_program", shown(theory.holeEnds * perSecond));
    EXPECT_NEAR(measured, theory.holeEnds * perSecond, 0.05 * measured);
    EXPECT_GT(std::fabs(measured - theory.drawn * perSecond), 0.05 * measured);
    EXPECT_GT(std::fabs(measured - theory.discs * perSecond), 0.05 * measured);
}

// A wide hole and fast discs let the gas settle within half a minute, and
// enough discs collide often enough that no slow one lags behind; the time
// average of the small-volume count is then the equilibrium share of the
// room, within three standard errors of the mean over independent runs.
TEST(Validation, LongTimeCountSettlesAtTheEquilibriumShare)
{
    const ParameterValues p{600, 2.0f, 10.0f, 0.3f, 0.2f};
    constexpr std::size_t runs = 16;
    const std::uint64_t frames = 75 * frameRate;
    const double settled = 35;  // seconds
    const auto results = ensemble<GasRunResult>(runs, 1, [&](std::uint32_t seed) {
        return runGas<DecayMode>(p, screen, frameRate, frames, seed);
    });
    std::vector<double> runMeans;
    for (const GasRunResult& r : results) {
        std::vector<double> late;
        for (std::size_t i = 0; i < r.counts.size(); ++i)
            if (double(i * countingPeriod) / frameRate >= settled)
                late.push_back(double(r.counts[i]));
        runMeans.push_back(meanAndSpread(late).mean);
    }
    const MeanAndSpread m = meanAndSpread(runMeans);
    const double standardError = m.sd / std::sqrt(double(runs));

    const Vessel vessel(screen.width, screen.height, p.smallVolumeFraction, p.holeFraction);
    const double expected =
        decayTheory(vessel, p.particleRadius, p.speed).room.equilibriumShare() *
        double(p.particleCount);
    RecordProperty("measured", shown(m.mean));
    RecordProperty("standard_error", shown(standardError));
    RecordProperty("expected", shown(expected));
    EXPECT_NEAR(m.mean, expected, 3 * standardError);
}

// The tracked disc of the telegraph box stays on one side for exponentially
// distributed times whose mean is 1 / nu.
TEST(Validation, TelegraphDwellTimesAreExponentialAtTheTheoreticalRate)
{
    ParameterValues p;
    p.particleRadius = 5.0f;
    p.speed = 10.0f;
    p.holeFraction = 0.3f;
    constexpr std::size_t runs = 24;
    const std::uint64_t frames = 300 * frameRate;
    const auto results = ensemble<TelegraphRunResult>(runs, 1, [&](std::uint32_t seed) {
        return runTelegraph(p, screen, frameRate, frames, seed);
    });
    std::vector<double> dwells;
    for (const TelegraphRunResult& r : results) {
        dwells.insert(dwells.end(), r.leftDwells.begin(), r.leftDwells.end());
        dwells.insert(dwells.end(), r.rightDwells.begin(), r.rightDwells.end());
    }
    ASSERT_GT(dwells.size(), 300u);
    const MeanAndSpread m = meanAndSpread(dwells);

    std::mt19937 anyHole(1);
    const TelegraphBox box(screen.width, screen.height, p.holeFraction, anyHole);
    const double others = double(otherParticleCount(p.particleRadius));
    const double v2 = double(p.speed) * p.speed;
    const double nu = switchingRate(telegraphRoom(box, p.particleRadius),
                                    rayleighMeanSpeed((v2 + others * 2 * v2 / 3) / (others + 1))) *
                      frameRate;
    RecordProperty("measured_rate", shown(1 / m.mean));
    RecordProperty("theoretical_rate", shown(nu));
    EXPECT_NEAR(1 / m.mean, nu, 0.1 * nu);

    // Exponential: the standard deviation equals the mean, and a share
    // exp(-1) of the dwells lasts longer than the mean.
    EXPECT_NEAR(m.sd / m.mean, 1.0, 0.1);
    const double longer = double(std::count_if(dwells.begin(), dwells.end(),
                                               [&](double d) { return d > m.mean; })) /
                          double(dwells.size());
    EXPECT_NEAR(longer, std::exp(-1.0), 0.04);
}

}  // namespace
