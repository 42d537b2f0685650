/*
 * Checks the data files that gnuplot reads: count records, signal records and whole tables. Counts
 * and signals are appended tick by tick, and the caller carries the previous value or side from
 * one call to the next, so the tests replay short runs in the same way and compare the file's
 * bytes. Tables instead replace the whole file at once. Every test works inside a RunFolder,
 * because the paths are relative to the current directory.
 */
#include "StatisticsFile.h"

#include "CommaLocale.h"
#include "AnimationTime.h"
#include "DemonstrationFiles.h"
#include "NumberFormat.h"
#include "NamedCase.h"
#include "RunFolder.h"
#include "TelegraphSide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

namespace {


struct CountTick {
    std::uint64_t frameCounter;
    std::uint64_t value;
};

struct CountRun {
    const char* name;
    std::vector<CountTick> ticks;
    std::string text;
};

void PrintTo(const CountRun& c, std::ostream* out)
{
    *out << c.name;
}

// Records the ticks as the window thread does: every tick but the first
// also repeats the previous value at the current time.
void recordCountRun(StatisticsFile& file, const std::vector<CountTick>& ticks)
{
    // Empty only before the first tick, which has no earlier value to repeat and so writes a
    // single line.
    std::optional<std::uint64_t> previousValue;
    for (const CountTick& tick : ticks) {
        file.appendCount(animationTime(tick.frameCounter, frameRate), previousValue, tick.value);
        previousValue = tick.value;
    }
}

class CountRecords : public testing::TestWithParam<CountRun> {
protected:
    // As a fixture member it is built before the test body and removed after it, so the relative
    // path already points into the temporary folder when the body opens it.
    RunFolder folder;
};

TEST_P(CountRecords, AppendTimeValueLines)
{
    StatisticsFile file(countStatisticsPath);
    file.empty();
    recordCountRun(file, GetParam().ticks);
    EXPECT_EQ(readFile(countStatisticsPath), inTextMode(GetParam().text));
}

const std::uint64_t largestCount = std::numeric_limits<std::uint64_t>::max();

// At frame 20 the time is 20 / 30 = 0.666667, and the lines "0.666667 1000" and "0.666667 997"
// draw a vertical step instead of a slope. The old value is repeated even when nothing changed, as
// at frame 40 of the decay run. Counts keep all their digits, up to the largest 64-bit value,
// while times are cut to six significant ones.
INSTANTIATE_TEST_SUITE_P(Runs, CountRecords, testing::Values(
    CountRun{"DecayFirstTicks", {{0, 1000}, {20, 997}, {40, 997}},
             "0 1000\n"
             "0.666667 1000\n0.666667 997\n"
             "1.33333 997\n1.33333 997\n"},
    CountRun{"ArrivalFirstTicks", {{0, 0}, {20, 3}, {40, 8}},
             "0 0\n"
             "0.666667 0\n0.666667 3\n"
             "1.33333 3\n1.33333 8\n"},
    CountRun{"ClosedBeforeFrame20", {{0, 100}}, "0 100\n"},
    CountRun{"LateAndLarge", {{3000, 123456789}, {3020, largestCount}},
             "100 123456789\n"
             "100.667 123456789\n100.667 18446744073709551615\n"}),
    caseName<CountRun>);

struct SignalTick {
    std::uint64_t frameCounter;
    float centreX;
};

// `startX` sets the side before the first tick and writes nothing itself; the ticks then give the
// centre at each record.
struct SignalRun {
    const char* name;
    float startX;
    std::vector<SignalTick> ticks;
    std::string text;
};

void PrintTo(const SignalRun& c, std::ostream* out)
{
    *out << c.name;
}

constexpr float centreLine = 508.8f;

class SignalRecords : public testing::TestWithParam<SignalRun> {
protected:
    RunFolder folder;
};

// The window thread of mode 2: the start side, then a record at every signal tick.
TEST_P(SignalRecords, AppendOneLinePerTickAndTheOldSideAtAChange)
{
    const SignalRun& run = GetParam();
    StatisticsFile file(signalStatisticsPath);
    file.empty();
    int lastSide = startSide(run.startX, centreLine);
    // The side returned by one call is the last side for the next; if it were dropped, a change
    // would be written again at every later tick.
    for (const SignalTick& tick : run.ticks)
        lastSide = file.appendSignal(animationTime(tick.frameCounter, frameRate), tick.centreX,
                                     centreLine, lastSide);
    EXPECT_EQ(readFile(signalStatisticsPath), inTextMode(run.text));
}

// Left is written as 1 and right as -1. In the second run the centre passes 508.8 between 500 and
// 520, so frame 20 writes the old 1 and then -1 at the same time. Only the centre at a tick
// counts, so a crossing undone before the next tick leaves no trace. In the last run 508.9 is cut
// to 508 and stays left, while 509.5 is cut to 509 and is right.
INSTANTIATE_TEST_SUITE_P(Runs, SignalRecords, testing::Values(
    SignalRun{"StaysLeft", 300.0f, {{0, 300.0f}, {10, 320.0f}, {20, 340.0f}, {30, 360.0f}},
              "0 1\n0.333333 1\n0.666667 1\n1 1\n"},
    SignalRun{"CrossesToTheRight", 480.0f, {{0, 480.0f}, {10, 500.0f}, {20, 520.0f}, {30, 540.0f}},
              "0 1\n0.333333 1\n0.666667 1\n0.666667 -1\n1 -1\n"},
    SignalRun{"CrossesBetweenTicksAndComesBack", 700.0f, {{0, 700.0f}, {10, 700.0f}},
              "0 -1\n0.333333 -1\n"},
    SignalRun{"StartsOnTheLineAndMovesRight", 508.8f, {{0, 530.0f}, {10, 560.0f}},
              "0 1\n0 -1\n0.333333 -1\n"},
    SignalRun{"TruncationKeepsACentreJustPastTheLineLeft", 500.0f, {{0, 508.9f}, {10, 509.5f}},
              "0 1\n0.333333 1\n0.333333 -1\n"}),
    caseName<SignalRun>);

TEST(StatisticsFile, EmptyingTruncatesAnOldRunAndCreatesAMissingFile)
{
    RunFolder folder;
    writeFile(countStatisticsPath, "0 5\n0.666667 5\n");
    StatisticsFile old(countStatisticsPath);
    old.empty();
    EXPECT_TRUE(std::filesystem::exists(countStatisticsPath));
    EXPECT_EQ(readFile(countStatisticsPath), "");

    // No file exists at this path yet, so emptying has to create it.
    StatisticsFile fresh(signalStatisticsPath);
    fresh.empty();
    EXPECT_TRUE(std::filesystem::exists(signalStatisticsPath));
    EXPECT_EQ(readFile(signalStatisticsPath), "");
}

TEST(StatisticsFile, AFileThatCannotBeOpenedLosesOnlyThoseRecords)
{
    RunFolder folder;
    const std::filesystem::path directory = "./src/animation_part/later";
    StatisticsFile file((directory / "statistics.dat").string());

    file.appendCount(0.0f, std::nullopt, 50);
    // The record is lost, but the new side is still returned, so the caller's state stays right
    // for the next tick.
    EXPECT_EQ(file.appendSignal(0.333333f, 700.0f, centreLine, leftSide), rightSide);
    EXPECT_FALSE(std::filesystem::exists(file.path()));

    std::filesystem::create_directory(directory);
    // The same object writes again once the folder exists, so an earlier failure must not stop
    // later records. Nothing from the lost calls is caught up.
    file.appendCount(animationTime(20, frameRate), 50, 48);
    // The last side is already right, so one line "1 -1" is written and no old side before it.
    file.appendSignal(animationTime(30, frameRate), 700.0f, centreLine, rightSide);
    EXPECT_EQ(readFile(file.path()), inTextMode("0.666667 50\n0.666667 48\n1 -1\n"));
}

TEST(StatisticsFile, WritesFullStopAndUngroupedCountsUnderACommaLocale)
{
    RunFolder folder;
    const CommaLocale germanLike;
    StatisticsFile file(countStatisticsPath);
    file.appendCount(animationTime(20, frameRate), 1000, 999);
    file.appendSignal(animationTime(10, frameRate), 300.0f, centreLine, leftSide);
    EXPECT_EQ(readFile(countStatisticsPath), inTextMode("0.666667 1000\n0.666667 999\n0.333333 1\n"));
}

} // namespace

namespace {

TEST(StatisticsFile, ATableReplacesTheWholeFileAndLeavesNothingBeside)
{
    RunFolder folder;
    StatisticsFile file(speedStatisticsPath);
    // Each inner list is a column, not a row: the first line takes the first number of each, "1.5
    // 0.25 2". Numbers follow the six-digit form, so 1234567 becomes 1.23457e+06.
    file.replaceTable({{1.5, 4.5, 7.5}, {0.25, 0, 1e-05}, {2, 1234567, 0.5}});
    EXPECT_EQ(readFile(speedStatisticsPath),
              inTextMode("1.5 0.25 2\n4.5 0 1.23457e+06\n7.5 1e-05 0.5\n"));
    file.replaceTable({{3}, {1}});
    EXPECT_EQ(readFile(speedStatisticsPath), inTextMode("3 1\n"));
    // A table without columns still replaces the old one, leaving an empty file.
    file.replaceTable({});
    EXPECT_EQ(readFile(speedStatisticsPath), "");
    // The new table passes through a file with this suffix, which must be gone once the
    // replacement is done.
    EXPECT_FALSE(std::filesystem::exists(speedStatisticsPath + ".new"));
}

TEST(StatisticsFile, ATableThatCannotBeWrittenKeepsTheLastOne)
{
    RunFolder folder;
    StatisticsFile file(speedStatisticsPath);
    file.replaceTable({{1}, {2}});
    // The file beside it cannot be written: a folder stands in its place.
    std::filesystem::create_directory(speedStatisticsPath + ".new");
    // With the neighbouring file blocked, the call must return without throwing and leave the
    // earlier table whole.
    file.replaceTable({{3}, {4}});
    EXPECT_EQ(readFile(speedStatisticsPath), inTextMode("1 2\n"));
}

}  // namespace
