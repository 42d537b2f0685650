// The gas against kinetic theory and statistical mechanics: each test runs
// the program's own physics (vessel, random start, frame step, counting) for
// a few seconds of computing. Seeds move with MOLBOX_FIRST_SEED (FirstSeed.h);
// every check states its expected value and its error budget, and holds for
// any seeds.
#include "AnimationTime.h"
#include "DecayMode.h"
#include "Ensemble.h"
#include "EnsembleStatistics.h"
#include "FirstSeed.h"
#include "FrameStep.h"
#include "GasFlow.h"
#include "GasRun.h"
#include "HomogeneousBoltzmann.h"
#include "KineticTheory.h"
#include "PassageProbe.h"
#include "RandomStart.h"
#include "SpeedDistribution.h"
#include "SpeedRun.h"
#include "SpeedTick.h"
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
        std::mt19937 engine(movedSeed(seed));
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
        reflectFromVessel(gas.particles, gas.vessel);
        const double afterWalls = kineticEnergy(gas.particles);
        moveAll(gas.particles);
        largestChange = std::max({largestChange, std::fabs(afterPairs - before) / before,
                                  std::fabs(afterWalls - afterPairs) / afterPairs});
    }
    RecordProperty("largest_relative_change", shown(largestChange));
    EXPECT_LT(largestChange, floatRounding);
}

// The walls hold every disc over a long equilibrium: both volumes of the
// decay demonstration's vessel filled, on the smallest screen the launcher
// fits (its faces 6 px thick), 300 discs of radius 1 at speed 5, two runs of
// 1000 s (30 000 frames). On this screen a disc of such a gas passes the back
// edge of a face some 500 times in 1000 s, where the wall rule of the two
// faces of a side alone would hand it to the face behind. Expected: none
// leaves, in any run, for any seed.
TEST(Validation, NoDiscLeavesTheVesselInALongEquilibrium)
{
    const Vessel vessel(1024, 600, 0.233333f, 0.04998f);
    constexpr std::uint64_t frames = 30000;
    const auto run = [&](std::uint32_t seed) {
        std::mt19937 engine(seed);
        std::vector<Particle> particles =
            randomFill(vessel, 300, 1.0f, 5.0f, sf::Color::Blue, engine);
        std::size_t held = 0;
        for (std::uint64_t frame = 0; frame < frames; ++frame)
            held += stepGas(particles, vessel).facesHeld;
        return std::make_pair(vessel.countOutside(particles), held);
    };
    const auto runs = ensemble<std::pair<std::size_t, std::size_t>>(2, movedSeed(21), run);
    std::size_t left = 0, held = 0;
    for (const auto& r : runs) {
        left += r.first;
        held += r.second;
    }
    RecordProperty("discs_kept_from_passing_a_face", static_cast<int>(held));
    EXPECT_EQ(left, 0u);
}

// In the closed small volume the gas relaxes to equilibrium by collisions.
TEST(Validation, AfterRelaxationTheSpeedsFollowTheRayleighLaw)
{
    constexpr float closedHole = 0;
    DenseGas gas(closedHole, 12);
    // The Kolmogorov-Smirnov critical distance at the level 1e-4 for a law of
    // known scale. The Rayleigh law here takes its scale from the same speeds,
    // which brings the distance down, so a relaxed gas fails even more rarely
    // than one seed in ten thousand; the start's square law lies 0.14 from the
    // Rayleigh law, twice the critical distance, and is still rejected.
    const double critical = 2.225 / std::sqrt(double(gas.particles.size()));
    const double startDistance = rayleighDistance(speedsOf(gas.particles));
    RecordProperty("ks_distance_start", shown(startDistance));
    EXPECT_GT(startDistance, critical)
        << "the start's square velocities are not yet Maxwell's: the test must see it";
    for (int frame = 0; frame < 300; ++frame)
        stepGas(gas.particles, gas.vessel);
    const double distance = rayleighDistance(speedsOf(gas.particles));
    RecordProperty("ks_distance", shown(distance));
    EXPECT_LT(distance, critical);
}

// The dilute limit. The early decay rate of the mean count (the
// least-squares slope of its logarithm from the second counting tick to the
// fit tick) is held to the theory of one velocity law, the one the frame
// step's contacts say applies in that window, within an error budget written
// here before the comparison:
//
//   expected: w j / A of that law, with A the room for the centres as the
//     overlap test and the frame step leave it, j the law's outward speed
//     through the turned partition, and w the hole's passing width measured
//     with the frame step by single discs of the law launched at it.
//   budget, the sum of:
//   - three standard errors of the measured rate, from 20 batches of the runs,
//     and of the passing width, from its launches;
//   - the velocity law: the share of discs with fewer than two collisions by
//     the window's start times the difference of the two laws' rates;
//   - the law's premise: its gas is uniform and isotropic up to the hole, but
//     a disc whose path, traced back, leaves through the hole came from the
//     nearly empty large volume. The share s of the directions that look back
//     at the hole, averaged over the room (computed from the geometry), is
//     what is missing from that picture; the law promises the rate to
//     s / (1 - s), the change if the room lacked all of it.
// Two rooms: the demonstration's (small volume 0.233, s = 5.8 %) and the
// largest the command line allows (0.5, s = 2.4 %), where the premise holds
// better, with the same density of discs. Each must also reject a cruder
// theory: the drawn sizes, and the hole without the frame step at its ends.
struct DiluteCase {
    const char* name;
    ParameterValues p;
    double DecayTheory::*cruder;  // a theory the measurement must lie outside the budget of
};

class DiluteDecayTest : public testing::TestWithParam<DiluteCase> {};

TEST_P(DiluteDecayTest, DecaysAtTheThinGasRate)
{
    const ParameterValues& p = GetParam().p;
    constexpr std::size_t runs = 2000, batches = 20;
    const std::uint64_t frames = 160;  // the fit tick
    const auto results = ensemble<GasRunResult>(runs, movedSeed(1), [&](std::uint32_t seed) {
        return runGas<DecayMode>(p, screen, frameRate, frames, seed);
    });
    std::vector<std::vector<double>> series;
    for (const GasRunResult& r : results)
        series.emplace_back(r.counts.begin(), r.counts.end());
    std::vector<double> times;
    for (std::size_t i = 0; i < series.front().size(); ++i)
        times.push_back(double(i * countingPeriod) / frameRate);
    const TimeWindow window{4.0 / 3.0, 16.0 / 3.0};
    const auto rate = [&](const std::vector<double>& mean) {
        return decayRateOfMean(times, mean, window);
    };
    const double measured = rate(tickBand(series).mean);
    const double standardError = batchStandardError(series, batches, rate);

    const Vessel vessel(screen.width, screen.height, p.smallVolumeFraction, p.holeFraction);
    const double perSecond = frameRate;
    const DecayTheory square = decayTheory(vessel, p.particleRadius, p.speed,
                                           Velocities::SquareStart);
    const DecayTheory relaxed = decayTheory(vessel, p.particleRadius, p.speed,
                                            Velocities::Relaxed);
    const VelocityRegime regime =
        velocityRegime(double(p.particleCount), relaxed.room.smallArea + relaxed.room.passageArea,
                       p.particleRadius, p.speed, window.from * frameRate);
    const DecayTheory& theory = regime.law == Velocities::Relaxed ? relaxed : square;
    const PassageWidth passage = measurePassageWidth(vessel, p.particleRadius, p.speed,
                                                     regime.law, 40000, movedSeed(3));
    const double area = theory.room.smallArea + theory.room.passageArea;
    const double holeView = roomHoleViewShare(theory.room);
    const double expected = escapeRate(passage.width, theory.outwardSpeed, area) * perSecond;
    const double budget = 3 * standardError +
                          3 * expected * passage.standardError / passage.width +
                          regime.unrelaxedShare * std::fabs(square.holeEnds - relaxed.holeEnds) *
                              perSecond +
                          expected * holeView / (1 - holeView);
    const double cruder = theory.*GetParam().cruder * perSecond;

    RecordProperty("measured", shown(measured));
    RecordProperty("standard_error", shown(standardError));
    RecordProperty("expected", shown(expected));
    RecordProperty("budget", shown(budget));
    RecordProperty("collisions_by_window_start", shown(regime.collisions));
    RecordProperty("passing_width", shown(passage.width));
    RecordProperty("hole_view_share", shown(holeView));
    RecordProperty("cruder_theory", shown(cruder));
    EXPECT_EQ(regime.law, Velocities::SquareStart)
        << "at 5 px per frame the frame step sees about half a contact per disc by 4/3 s";
    EXPECT_NEAR(measured, expected, budget);
    EXPECT_GT(std::fabs(measured - cruder), budget) << "the test tells a cruder theory apart";
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, DiluteDecayTest,
    testing::Values(DiluteCase{"DemonstrationRoom", {100, 1.0f, 5.0f, 0.233333f, 0.04998f},
                               &DecayTheory::drawn},
                    DiluteCase{"LargestRoom", {500, 1.0f, 5.0f, 0.5f, 0.04998f},
                               &DecayTheory::frameStep}),
    [](const testing::TestParamInfo<DiluteCase>& info) { return std::string(info.param.name); });

// Single discs launched at the hole with the frame step pass the width the
// model of the hole's ends gives, within three standard errors of the
// launches and the model's promise, for both velocity laws. The model takes
// the loss at the near end from a few fractions of a frame's step and the
// gain at the far end as half a step along the partition; it promises no
// better than one mean step along the partition for the two ends together.
class PassageWidthTest : public testing::TestWithParam<float> {};

TEST_P(PassageWidthTest, SingleDiscsPassTheModelledWidth)
{
    const float radius = GetParam(), speed = 5.0f;
    const Vessel vessel(screen.width, screen.height, 0.233333f, 0.04998f);
    const double stepAlong = speed * 2.0 / 3.0 / std::sqrt(2.0);  // of the start's law
    for (const Velocities law : {Velocities::SquareStart, Velocities::Relaxed}) {
        const PassageWidth measured =
            measurePassageWidth(vessel, radius, speed, law, 20000, movedSeed(5));
        const double model = decayTheory(vessel, radius, speed, law).room.holeWidth;
        const char* name = law == Velocities::Relaxed ? "relaxed" : "square";
        RecordProperty(std::string("measured_") + name, shown(measured.width));
        RecordProperty(std::string("model_") + name, shown(model));
        EXPECT_NEAR(measured.width, model, 3 * measured.standardError + stepAlong) << name;
        EXPECT_LT(measured.undecided, measured.launches / 100) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Radii, PassageWidthTest, testing::Values(0.01f, 1.0f, 3.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return info.param < 0.5f ? std::string("Points")
                                                      : "Radius" + std::to_string(int(info.param));
                         });

// A wide hole and fast discs let the gas settle within half a minute, and
// enough discs collide often enough that no slow one lags behind; the time
// average of the small-volume count is then the equilibrium share of the
// room. Budget: four standard errors of the mean over the 16 independent
// runs (Student's t with 15 degrees of freedom exceeds 4 once in 800) and
// 1 % of the count for the room's model (the sampled room agrees to 1 %).
TEST(Validation, LongTimeCountSettlesAtTheEquilibriumShare)
{
    const ParameterValues p{600, 2.0f, 10.0f, 0.3f, 0.2f};
    constexpr std::size_t runs = 16;
    const std::uint64_t frames = 75 * frameRate;
    const double settled = 35;  // seconds
    const auto results = ensemble<GasRunResult>(runs, movedSeed(1), [&](std::uint32_t seed) {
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
        decayTheory(vessel, p.particleRadius, p.speed, Velocities::Relaxed)
            .room.equilibriumShare() *
        double(p.particleCount);
    const double budget = 4 * standardError + 0.01 * expected;
    RecordProperty("measured", shown(m.mean));
    RecordProperty("standard_error", shown(standardError));
    RecordProperty("expected", shown(expected));
    RecordProperty("budget", shown(budget));
    EXPECT_NEAR(m.mean, expected, budget);
}

// The tracked disc of the telegraph box stays on one side for exponentially
// distributed times whose mean is 1 / nu. The rate is the number of changes
// of side over the time watched, all runs together: for a process that
// changes at the rate nu this count is Poisson's, so it has no bias from the
// stays that the runs' ends cut off (the mean of the complete dwells alone
// reads about <dwell> / T too high in runs of length T, 5 % here). Budget
// of the rate: three standard errors of that count (the rate over the square
// root of the number of changes) and, for the model's hole h - 2r, one
// frame's step at each of its ends. The shape, from the complete dwells: the
// spread and the share of long dwells each within four of their standard
// errors.
TEST(Validation, TelegraphDwellTimesAreExponentialAtTheTheoreticalRate)
{
    ParameterValues p;
    p.particleRadius = 5.0f;
    p.speed = 10.0f;
    p.holeFraction = 0.3f;
    constexpr std::size_t runs = 24;
    const std::uint64_t frames = 300 * frameRate;
    const auto results = ensemble<TelegraphRunResult>(runs, movedSeed(1), [&](std::uint32_t seed) {
        return runTelegraph(p, screen, frameRate, frames, seed);
    });
    std::vector<double> dwells;
    for (const TelegraphRunResult& r : results) {
        dwells.insert(dwells.end(), r.leftDwells.begin(), r.leftDwells.end());
        dwells.insert(dwells.end(), r.rightDwells.begin(), r.rightDwells.end());
    }
    ASSERT_GT(dwells.size(), 300u);
    const MeanAndSpread m = meanAndSpread(dwells);
    const SideChanges changes = sideChanges(results, frameRate);

    std::mt19937 anyHole(1);  // the box's hole has the same size for every seed
    const TelegraphBox box(screen.width, screen.height, p.holeFraction, anyHole);
    const double others = double(otherParticleCount(p.particleRadius));
    const double v2 = double(p.speed) * p.speed;
    const double nu = switchingRate(telegraphRoom(box, p.particleRadius),
                                    rayleighMeanSpeed((v2 + others * 2 * v2 / 3) / (others + 1))) *
                      frameRate;
    const double openHole = telegraphRoom(box, p.particleRadius).holeWidth;
    const double budget = 3 * nu / std::sqrt(changes.changes) + nu * 2 * double(p.speed) / openHole;
    RecordProperty("measured_rate", shown(changes.rate()));
    RecordProperty("changes", shown(changes.changes));
    RecordProperty("rate_of_complete_dwells", shown(1 / m.mean));
    RecordProperty("theoretical_rate", shown(nu));
    RecordProperty("budget", shown(budget));
    EXPECT_NEAR(changes.rate(), nu, budget);

    // Exponential: the standard deviation equals the mean (the ratio's
    // standard error is about 1 / sqrt(n) for an exponential law), and a
    // share exp(-1) of the dwells lasts longer than the mean (binomial).
    const double count = double(dwells.size());
    EXPECT_NEAR(m.sd / m.mean, 1.0, 4 / std::sqrt(count));
    const double longer = double(std::count_if(dwells.begin(), dwells.end(),
                                               [&](double d) { return d > m.mean; })) /
                          count;
    const double share = std::exp(-1.0);
    EXPECT_NEAR(longer, share, 4 * std::sqrt(share * (1 - share) / count));
}

}  // namespace

// Collisions alone turn the start's speeds into Maxwell's law, so the time
// they take is set by how often a disc collides: it scales with the mean
// free time. 500 and 1000 discs of radius 3 at the slowest speed of the
// sliders (a frame's step is then a quarter of a diameter, and the frame
// step finds nearly every contact); the relaxation time is that of the runs'
// mean <v^4> / <v^2>^2, which does not depend on the number of discs the way
// the window's agreement time does (the critical distance narrows as
// 1 / sqrt N).
//
// Expected, before the runs: T(1000) / T(500) = tau(1000) / tau(500), kinetic
// theory's mean free times with Enskog's contact factor (0.4833 here: half,
// less the crowding of the denser gas).
// Error budget:
//   statistics: 3.5 standard errors of the ratio, each relaxation time's by
//     the jackknife over its runs (a false failure once in 2000 seed sets);
//   models, 4 % of the expected ratio: Enskog's factor and the velocity
//     correlations it leaves out at 4 % of the area covered, 2 %; contacts
//     the frame step misses or doubles, which differ little between the two
//     densities, 1 %; the relaxation taken as exponential between two
//     counting ticks (2/3 s against 3 to 7 s), 1 %.
TEST(Validation, SpeedsRelaxInATimeThatScalesWithTheMeanFreeTime)
{
    constexpr std::size_t runs = 40;
    const std::uint64_t frames = 20 * frameRate;
    struct Relaxed {
        RelaxationEstimate relaxation;
        double meanFreeTime;
    };
    const auto relax = [&](std::size_t count) {
        const ParameterValues p{count, 3.0f, 1.5f, 0, 0};
        const auto results = ensemble<SpeedRunResult>(runs, movedSeed(1), [&](std::uint32_t seed) {
            return runSpeed(p, screen, frameRate, frames, seed);
        });
        std::vector<double> times, taus;
        for (std::size_t i = 0; i < results.front().fourthMoments.size(); ++i)
            times.push_back(animationTime(i * countingPeriod, frameRate));
        for (const SpeedRunResult& r : results)
            taus.push_back(r.meanFreeTime);
        return Relaxed{fourthMomentRelaxation(results, times, equilibriumFourthMomentRatio(count)),
                       meanAndSpread(taus).mean};
    };
    const Relaxed fewer = relax(500), more = relax(1000);
    ASSERT_GT(fewer.relaxation.time, 0) << "500 discs relax within the runs";
    ASSERT_GT(more.relaxation.time, 0) << "1000 discs relax within the runs";

    // The mean square speed and the vessel are the same for both; only N
    // and the crowding differ.
    const Vessel vessel(screen.width, screen.height, speedVesselSmallVolume, speedVesselHole);
    const double area = vesselFillArea(vessel, 3.0);
    const double anySpeed = 1.5;
    const double expected =
        meanFreeTime(1000, area, 3.0, anySpeed) / meanFreeTime(500, area, 3.0, anySpeed);
    const double measured = more.relaxation.time / fewer.relaxation.time;
    const double standardError =
        measured * std::hypot(more.relaxation.standardError / more.relaxation.time,
                              fewer.relaxation.standardError / fewer.relaxation.time);
    const double modelAllowance = 0.04 * expected;
    RecordProperty("expected", shown(expected));
    RecordProperty("measured", shown(measured));
    RecordProperty("standard_error", shown(standardError));
    RecordProperty("relaxation_500", shown(fewer.relaxation.time));
    RecordProperty("relaxation_1000", shown(more.relaxation.time));
    RecordProperty("relaxation_per_mean_free_time_1000", shown(more.relaxation.time / more.meanFreeTime));
    EXPECT_NEAR(expected, 0.4833, 0.0001) << "the mean free times kinetic theory gives";
    EXPECT_NEAR(measured, expected, 3.5 * standardError + modelAllowance);
}

namespace {

// The relaxation of <v^4> / <v^2>^2 of a mean curve, in collisions per disc
// (the 1/e point of relaxationTime, on the collisions instead of the time).
double relaxationCollisions(const std::vector<double>& collisions,
                            const std::vector<double>& moments, double target)
{
    return relaxationTime(collisions, moments, target);
}

// The 1/e point of a solver's curve read at the program's mean collisions
// per disc at its ticks, with its jackknife error over the solver's runs.
struct CurvePoint {
    double collisions = -1;
    double standardError = 0;
};
CurvePoint curveRelaxation(const BoltzmannCurve& curve, const std::vector<double>& ticks,
                           double target)
{
    CurvePoint point;
    point.collisions = relaxationCollisions(
        ticks, valuesAt(curve, curve.fourthMoments, ticks), target);
    const double n = static_cast<double>(curve.runs.size());
    std::vector<double> leaveOneOut;
    for (std::size_t k = 0; k < curve.runs.size(); ++k)
        leaveOneOut.push_back(
            relaxationCollisions(ticks, valuesAt(curve, meanWithout(curve, k), ticks), target));
    double mean = 0, spread = 0;
    for (double c : leaveOneOut)
        mean += c / n;
    for (double c : leaveOneOut)
        spread += (c - mean) * (c - mean);
    point.standardError = std::sqrt((n - 1) / n * spread);
    return point;
}

struct SpeedRelaxationCase {
    float speed;           // px per frame
    double seconds;        // long enough for the 1/e point, three times over
    std::uint32_t seed;
};

void PrintTo(const SpeedRelaxationCase& c, std::ostream* out)
{
    *out << "speed " << c.speed << " px per frame";
}

class SpeedRelaxationTest : public testing::TestWithParam<SpeedRelaxationCase> {};

}  // namespace

// The speeds of 1000 discs of radius 3 in the speed demonstration's vessel
// relax, counted in the collisions the program makes per disc, as the
// homogeneous Boltzmann equation for hard discs says from the same start
// (components uniform in [-u, u]). At the slowest speed of the sliders and at
// the launcher's defaults.
//
// Expected, before the runs: the 1/e point of <v^4> / <v^2>^2 (from its
// start's 1.4 towards 2N / (N + 1)) of the equation's solution by direct
// simulation (HomogeneousBoltzmann.h: 1000 discs, 300 runs), read at the
// program's mean collisions per disc at its ticks, so that both curves are
// taken as exponential between the same ticks.
// Error budget:
//   statistics: 3.5 standard errors of the difference (the program's 1/e
//     point by the jackknife over its 60 runs, the solver's over its runs; a
//     false failure once in 2000 seed sets);
//   models, each computed here before the comparison:
//   - the frame step's collision law: it misses the pairs that pass more
//     than the overlap's depth in one frame, and turns those it finds about
//     the line of their centres deeper than contact; the whole difference
//     between the equation with that law (same solver) and with hard discs
//     (small at 1.5 px per frame, a step a quarter of a diameter; large at 5,
//     a step near a diameter);
//   - the start's overlaps: discs placed at random overlap 4 eta others (eta
//     the covered share of their room), half of them approaching, and those
//     pairs are turned in the first frame; 2 eta collisions per disc that the
//     equation has no counterpart for, counted in full;
//   - a gas of discs covering eta of its room: Enskog's factor only scales
//     the collision rate, which counting in collisions cancels; the
//     correlations of discs that meet again, eta of the expected value.
TEST_P(SpeedRelaxationTest, TheProgramsCollisionsRelaxTheSpeedsAsTheBoltzmannEquationSays)
{
    const SpeedRelaxationCase& c = GetParam();
    constexpr std::size_t discs = 1000, runs = 60, solverRuns = 300;
    constexpr float radius = 3.0f;
    const double target = equilibriumFourthMomentRatio(discs);

    const BoltzmannCurve hardDiscs =
        boltzmannRelaxation(discs, solverRuns, 10, 0.02, movedSeed(c.seed + 1000));
    const BoltzmannCurve frameStepLaw = boltzmannRelaxation(
        discs, solverRuns, 10, 0.02, movedSeed(c.seed + 2000), {c.speed, radius});
    const Vessel vessel(screen.width, screen.height, speedVesselSmallVolume, speedVesselHole);
    const double covered =
        discs * std::acos(-1.0) * radius * radius / vesselFillArea(vessel, radius);

    const ParameterValues p{discs, radius, c.speed, 0, 0};
    const auto frames = static_cast<std::uint64_t>(c.seconds * frameRate);
    const auto results = ensemble<SpeedRunResult>(runs, movedSeed(c.seed), [&](std::uint32_t seed) {
        return runSpeed(p, screen, frameRate, frames, seed);
    });
    std::vector<double> times, ticks(results.front().collisionsPerDisc.size(), 0.0);
    for (std::size_t i = 0; i < ticks.size(); ++i)
        times.push_back(animationTime(i * countingPeriod, frameRate));
    for (const SpeedRunResult& r : results)
        for (std::size_t i = 0; i < ticks.size(); ++i)
            ticks[i] += r.collisionsPerDisc[i] / runs;

    const CurvePoint expected = curveRelaxation(hardDiscs, ticks, target);
    const CurvePoint withFrameStep = curveRelaxation(frameStepLaw, ticks, target);
    ASSERT_GT(expected.collisions, 0) << "the equation relaxes within the program's ticks";
    const double frameStepAllowance = std::fabs(withFrameStep.collisions - expected.collisions);
    const double overlapAllowance = 2 * covered;
    const double correlationAllowance = covered * expected.collisions;

    const RelaxationEstimate measured = fourthMomentRelaxation(results, times, target);
    ASSERT_GT(measured.collisions, 0) << "the program's gas relaxes within the runs";
    const double standardError = std::hypot(measured.collisionsError, expected.standardError);
    const double budget =
        3.5 * standardError + frameStepAllowance + overlapAllowance + correlationAllowance;
    RecordProperty("expected_collisions_per_disc", shown(expected.collisions));
    RecordProperty("expected_standard_error", shown(expected.standardError));
    RecordProperty("with_frame_step_law", shown(withFrameStep.collisions));
    RecordProperty("covered_share", shown(covered));
    RecordProperty("budget", shown(budget));
    RecordProperty("measured_collisions_per_disc", shown(measured.collisions));
    RecordProperty("measured_standard_error", shown(measured.collisionsError));
    RecordProperty("measured_seconds", shown(measured.time));
    EXPECT_NEAR(measured.collisions, expected.collisions, budget)
        << "expected " << expected.collisions << " ± " << expected.standardError
        << " collisions per disc (with the frame step's law " << withFrameStep.collisions
        << "), budget " << budget;
}

INSTANTIATE_TEST_SUITE_P(Validation, SpeedRelaxationTest,
                         testing::Values(SpeedRelaxationCase{1.5f, 10.0, 501},
                                         SpeedRelaxationCase{5.0f, 5.0, 601}),
                         [](const testing::TestParamInfo<SpeedRelaxationCase>& info) {
                             return info.param.speed < 2 ? std::string("Slowest")
                                                         : std::string("Defaults");
                         });
