/*
 * Checks that runs without a window can be repeated and agree with the window's own loop. The
 * first tests cover runEnsemble: seeds, thread count and progress. A typed test then rebuilds the
 * window thread's loop by hand from the same seed and compares it with runGas, and the last ones
 * hold gas and telegraph runs to what a closed or open hole allows. Results are compared exactly
 * where both sides do the same arithmetic, so a change in the order of random draws, steps or
 * counts shows up here.
 */
#include "AnimationTime.h"
#include "ArrivalMode.h"
#include "DecayMode.h"
#include "StatisticsTick.h"
#include "Ensemble.h"
#include "GasRun.h"
#include "TelegraphRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <numeric>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const ScreenSize screen{1920, 1080};
// The telegraph's values: radius, speed, hole.
ParameterValues telegraph(float radius, float speed, float hole)
{
    ParameterValues p;
    p.particleRadius = radius;
    p.speed = speed;
    p.holeFraction = hole;
    return p;
}

const ParameterValues smallGas{60, 3.0f, 5.0f, 0.233333f, 0.1f};

// Hands each seed that runEnsemble deals out to one whole run of smallGas. `jobs` sets the number
// of threads and must not show in the results; the progress callback does nothing.
std::vector<GasRunResult> decayEnsemble(std::size_t runs, std::size_t jobs, std::uint32_t seed,
                                        std::uint64_t frames)
{
    return runEnsemble<GasRunResult>(
        runs, jobs, seed,
        [&](std::uint32_t s) { return runGas<DecayMode>(smallGas, screen, frameRate, frames, s); },
        [](std::size_t) {});
}

TEST(Ensemble, TheSameSeedGivesTheSameRunsOnAnyNumberOfThreads)
{
    const auto one = decayEnsemble(5, 1, 70, 200);
    const auto three = decayEnsemble(5, 3, 70, 200);
    ASSERT_EQ(one.size(), 5u);
    for (std::size_t k = 0; k < one.size(); ++k) {
        // Results are matched by index, so a run has to land in its own slot whatever order the
        // threads finish in.
        EXPECT_EQ(one[k].counts, three[k].counts) << "run " << k;
        EXPECT_EQ(one[k].fittedCoefficient, three[k].fittedCoefficient) << "run " << k;
    }
    EXPECT_NE(one[0].counts, one[1].counts) << "runs with different seeds differ";
}

TEST(Ensemble, RunKHasTheSeedKPlusK)
{
    const auto runs = decayEnsemble(4, 2, 1000, 100);
    // Index 2 of an ensemble that starts at seed 1000 must be the run of seed 1002, made here on
    // its own.
    const GasRunResult third = runGas<DecayMode>(smallGas, screen, frameRate, 100, 1002);
    EXPECT_EQ(runs[2].counts, third.counts);
}

TEST(Ensemble, ProgressCountsUpToTheRunsOnTheCallingThread)
{
    std::vector<std::size_t> shown;
    const std::thread::id caller = std::this_thread::get_id();
    bool onCaller = true;
    // The callback changes `shown` and `onCaller` without a lock, which relies on the very rule
    // tested: progress is reported on the calling thread.
    runEnsemble<int>(
        7, 3, 0, [](std::uint32_t seed) { return static_cast<int>(seed); },
        [&](std::size_t finished) {
            shown.push_back(finished);
            onCaller = onCaller && std::this_thread::get_id() == caller;
        });
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0u);
    EXPECT_EQ(shown.back(), 7u);
    // Sorted allows equal neighbours and gaps: a number may be reported twice or skipped, but
    // progress never goes back.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_TRUE(onCaller);
}

TEST(Ensemble, NoRunsGiveNoResults)
{
    bool called = false;
    const auto results = runEnsemble<int>(
        0, 2, 0, [](std::uint32_t) { return 1; }, [&](std::size_t) { called = true; });
    EXPECT_TRUE(results.empty());
    // Progress is reported even when there is nothing to run.
    EXPECT_TRUE(called);
}

// The window thread's way: the same start, the frame step, and the counting
// tick that records into the statistics file. The run without a window must
// show the same counts, the same fit and the same deviation time.
template <class Mode>
class LikeTheWindow : public testing::Test {};
using GasModes = testing::Types<DecayMode, ArrivalMode>;
TYPED_TEST_SUITE(LikeTheWindow, GasModes);

TYPED_TEST(LikeTheWindow, CountsFitAndDeviationAreTheWindowThreads)
{
    using Mode = TypeParam;
    const std::uint64_t frames = 600;
    const std::uint32_t seed = 5;
    const GasRunResult run = runGas<Mode>(smallGas, screen, frameRate, frames, seed);

    Vessel vessel(screen.width, screen.height, smallGas.smallVolumeFraction, smallGas.holeFraction);
    // The start comes from an engine with the run's own seed. One more or one fewer draw before or
    // in randomStart would give other discs and other counts.
    std::mt19937 engine(seed);
    std::vector<Particle> particles = randomStart(vessel, smallGas.particleCount,
                                                  smallGas.particleRadius,
                                                  smallGas.speed, sf::Color::Blue, engine);
    const fs::path file = fs::temp_directory_path() /
                          ("molbox-ensemble-" + std::to_string(getpid()) + ".dat");
    StatisticsFile statistics(file.string());
    statistics.empty();
    CountingState state;
    // The starting value depends on the mode and has to be set before the first tick.
    state.lastCount = Mode::initialLastCount(smallGas.particleCount);
    std::mutex plotMutex;
    std::ostringstream out;
    std::vector<std::uint64_t> recorded;
    // Counts first and steps afterwards, so that frame 0 records the untouched start. The bound is
    // inclusive: frame 600 is still counted, after exactly 600 steps.
    for (std::uint64_t frame = 0; frame <= frames; ++frame) {
        if (frame % countingPeriod == 0) {
            countingTick<Mode>(state, frame, frameRate, smallGas.particleCount,
                               vessel.countInSmallVolume(particles), statistics, plotMutex, out);
            recorded.push_back(static_cast<std::uint64_t>(state.lastCount.load()));
        }
        // The last pass only counts; a step here would move the discs past the run's end.
        if (frame < frames)
            stepGas(particles, vessel);
    }
    fs::remove(file);

    // No tolerance: the same start, steps and ticks must give the same numbers to the last bit.
    EXPECT_EQ(run.counts, recorded);
    EXPECT_EQ(run.fittedCoefficient, state.fittedCoefficient.load());
    ASSERT_EQ(run.deviationTime.has_value(), state.deviationShown);
    if (run.deviationTime) {
        // The state keeps the deviation time as text, so the run's number goes through the same
        // formatting before the comparison.
        EXPECT_EQ(deviationTimeText(*run.deviationTime), state.deviationTime);
    }
}

// Discs alone in a vessel with a closed hole: nothing crosses the partition,
// and the walls keep every speed, so the small volume's squared speeds stay
// what they were at the start (to float rounding).
TEST(GasRun, DiscsAloneBehindAClosedHoleKeepTheirSpeeds)
{
    const ParameterValues closed{200, 2.0f, 5.0f, 0.233333f, 0.0f};
    const GasRunResult run =
        runGas<DecayMode>(closed, screen, frameRate, 600, 4, Encounters::Alone);
    // One entry for the start and one for every 20 frames: 600 / 20 + 1 = 31.
    ASSERT_EQ(run.smallSquareSpeeds.size(), 31u);
    for (std::size_t i = 0; i < run.smallSquareSpeeds.size(); ++i) {
        EXPECT_EQ(run.outwardCrossings[i], 0) << i;
        EXPECT_EQ(run.turnedDiscs[i], 0u) << "no collisions: " << i;
        EXPECT_EQ(run.smallCounts[i], 200u) << i;
        EXPECT_NEAR(run.smallSquareSpeeds[i], run.smallSquareSpeeds[0],
                    1e-5 * run.smallSquareSpeeds[0])
            << i;
        // All 200 discs are in the small volume, so a count strictly between 0 and 200 shows that
        // the interior takes in some of them but not the whole room.
        EXPECT_GT(run.interiorCounts[i], 0u) << i;
        EXPECT_LT(run.interiorCounts[i], 200u) << i;
    }
    // The same seed gives the same start, so a difference in the squared speeds can only come from
    // the discs meeting.
    const GasRunResult met = runGas<DecayMode>(closed, screen, frameRate, 600, 4);
    EXPECT_NE(met.smallSquareSpeeds.back(), run.smallSquareSpeeds.back())
        << "discs that meet exchange speed";
    EXPECT_EQ(met.turnedDiscs.front(), 0u) << "nothing happens before the first frame";
    // The typed zero makes accumulate add in 64 bits; a plain 0 would make the sum an int.
    EXPECT_GT(std::accumulate(met.turnedDiscs.begin(), met.turnedDiscs.end(), std::uint64_t{0}),
              0u);
}

// With an open hole the discs that cross the partition line, less those
// that come back, are the discs that have left the counted room or are on
// their way through its strip beyond the partition.
TEST(GasRun, CrossingsOfThePartitionAreTheDiscsThatLeft)
{
    const ParameterValues open{200, 1.0f, 5.0f, 0.233333f, 0.2f};
    const GasRunResult run = runGas<DecayMode>(open, screen, frameRate, 60, 6, Encounters::Alone);
    std::int64_t crossed = 0;
    // Entries are signed: a disc that comes back takes away one crossing, so the sum is the net
    // flow outward.
    for (const std::int64_t c : run.outwardCrossings)
        crossed += c;
    const auto left = static_cast<std::int64_t>(200 - run.counts.back());
    EXPECT_GT(crossed, 0);
    // Not an equality: a disc in the strip just beyond the partition has crossed the line but is
    // still counted in the room.
    EXPECT_GE(crossed, left) << "a disc leaves the counted room only through the hole";
}

TEST(TelegraphRun, AClosedPartitionNeverChangesTheSide)
{
    const TelegraphRunResult run = runTelegraph(telegraph(5.0f, 10.0f, 0.0f), screen, frameRate, 3000, 3);
    ASSERT_EQ(run.signal.size(), 301u);
    EXPECT_TRUE(std::all_of(run.signal.begin(), run.signal.end(),
                            [&](int side) { return side == run.signal.front(); }));
    // A stay that no change begins or ends is not a dwell, so a run that keeps its side has none.
    EXPECT_TRUE(run.leftDwells.empty());
    EXPECT_TRUE(run.rightDwells.empty());
}

// Dwells lie between two changes of the signal, alternate between the sides
// and are whole numbers of signal ticks.
TEST(TelegraphRun, DwellsAreTheStaysBetweenTwoChangesOfTheSignal)
{
    const TelegraphRunResult run = runTelegraph(telegraph(5.0f, 10.0f, 0.4f), screen, frameRate, 9000, 8);
    std::vector<std::size_t> changes;
    for (std::size_t i = 1; i < run.signal.size(); ++i)
        if (run.signal[i] != run.signal[i - 1])
            changes.push_back(i);
    // Three changes enclose two dwells, one for each side, so neither list below is empty.
    ASSERT_GE(changes.size(), 3u) << "a wide hole and 300 s: the disc changes sides";
    std::vector<double> left, right;
    // Starting at the second change leaves out the stay before the first one; the stay after the
    // last is left out too, as the run's end cuts it short.
    for (std::size_t c = 1; c < changes.size(); ++c) {
        // The signal has one value per signalPeriod frames. At 10 frames a tick and 30 frames a
        // second, changes at ticks 4 and 10 make a dwell of 60 / 30 = 2 s.
        const double dwell = double((changes[c] - changes[c - 1]) * signalPeriod) / frameRate;
        (run.signal[changes[c - 1]] == 1 ? left : right).push_back(dwell);
    }
    EXPECT_EQ(run.leftDwells, left);
    EXPECT_EQ(run.rightDwells, right);
    const SideChanges counted = sideChanges({run}, frameRate);
    // Counts the changes themselves, one more than the dwells between them, over the full 9000 /
    // 30 = 300 s.
    EXPECT_EQ(counted.changes, double(changes.size()));
    EXPECT_DOUBLE_EQ(counted.watched, 300.0);
}

}  // namespace
