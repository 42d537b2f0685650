// Every demonstration of the table at its defaults, with a plotting program
// that notes each start before it becomes gnuplot: what it finds in the
// script and the statistics file, and when each was last written. A
// running demonstration starts gnuplot only for inputs that differ from
// the last start's, and again once they change; a paused one starts none.
#include "E2eSupport.h"

#include "DemonstrationLayout.h"
#include "DemonstrationTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ctime>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace e2e;

// Starts noted while the demonstration runs, before it is paused: enough
// for the ones that change only their statistics (a counting tick every
// two thirds of a second, a refresh every half second) to meet several
// refreshes with no tick since the one before.
constexpr std::size_t startsBeforePause = 12;
// Refreshes watched while paused.
constexpr int pausedRefreshes = 4;

// One start as the plotting program noted it.
struct Start {
    std::string script;      // the script's checksum
    std::string statistics;  // the statistics file's checksum, or "missing"
    double statisticsWritten = 0;  // modification times, seconds of the real-time clock
    double scriptWritten = 0;
    double started = 0;  // when the refresher started it, within a clock tick (10 ms) before
};

// Its line: "script|statistics|statistics written|script written|started",
// the last in clock ticks since boot (/proc/PID/stat). The contents are read
// before the times, so that a time is never older than the content read.
std::string noteStartLines(const Demonstration& d)
{
    const std::string script = std::string("'") + d.scriptPath + "'";
    const std::string statistics = std::string("'") + d.statisticsPath + "'";
    return "startTicks() { read -r stat < /proc/$$/stat; set -- ${stat##*) }; f=${20}; }\n"
           "startTicks\n"
           "s=$(md5sum < " + script + ")\n"
           "d=$(md5sum < " + statistics + " 2>/dev/null || echo missing)\n"
           "m=$(stat -c %.9Y " + statistics + " 2>/dev/null || echo 0)\n"
           "t=$(stat -c %.9Y " + script + ")\n"
           "echo \"$s|$d|$m|$t|$f\" >> starts.log";
}

double seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::vector<Start> startsNoted(const fs::path& log)
{
    const double bootOnTheRealClock = seconds(CLOCK_REALTIME) - seconds(CLOCK_BOOTTIME);
    const double tick = 1.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::vector<Start> starts;
    for (const std::string& line : readLines(log)) {
        std::istringstream fields(line);
        Start s;
        std::string number;
        std::getline(fields, s.script, '|');
        std::getline(fields, s.statistics, '|');
        std::getline(fields, number, '|');
        s.statisticsWritten = std::stod(number);
        std::getline(fields, number, '|');
        s.scriptWritten = std::stod(number);
        std::getline(fields, number, '|');
        s.started = bootOnTheRealClock + std::stod(number) * tick;
        starts.push_back(s);
    }
    return starts;
}

bool sameInputs(const Start& a, const Start& b)
{
    return a.script == b.script && a.statistics == b.statistics;
}

// Whether a start may have found newer inputs than the refresher compared
// before it started it. The window thread appends under the lock that the
// refresher holds from its look at the statistics until the start, so a
// record appended in between is written after the start; the refresher
// writes the script before its look and again a refresh period after the
// start, which a plotting program late to read it may find. Either input so
// found differs from what the start before found (the statistics only grow,
// the script moves on with the time). The margin takes in the clock tick
// of the start time and a coarse file clock.
bool mayHaveFoundNewer(const std::vector<Start>& starts, std::size_t k)
{
    constexpr double margin = 0.02;  // seconds
    const Start& s = starts[k];
    const Start* before = k > 0 ? &starts[k - 1] : nullptr;
    const bool newerStatistics = s.statisticsWritten >= s.started - margin &&
                                 (!before || s.statistics != before->statistics);
    const bool newerScript = s.scriptWritten >= s.started + margin &&
                             (!before || s.script != before->script);
    return newerStatistics || newerScript;
}

// The starts that found the inputs the start before them had found, where
// that one cannot have found newer inputs than the refresher compared (the
// next start then rightly finds them again).
std::size_t unchangedStarts(const std::vector<Start>& starts)
{
    std::size_t unchanged = 0;
    for (std::size_t k = 1; k < starts.size(); ++k)
        if (sameInputs(starts[k], starts[k - 1]) && !mayHaveFoundNewer(starts, k - 1))
            ++unchanged;
    return unchanged;
}

std::size_t distinctInARow(const std::vector<Start>& starts)
{
    std::size_t distinct = 0;
    for (std::size_t k = 0; k < starts.size(); ++k)
        if (k == 0 || !sameInputs(starts[k], starts[k - 1]))
            ++distinct;
    return distinct;
}

// Whether a child of `parent` runs (a gnuplot at work; an ended one the
// refresher has not reaped yet does not count).
bool childRuns(pid_t parent)
{
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string stat = readFile(entry.path() / "stat");
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(close + 2));
        char state = ' ';
        pid_t ppid = 0;
        fields >> state >> ppid;
        if (ppid == parent && state != 'Z')
            return true;
    }
    return false;
}

class PlotRefreshEndToEnd : public testing::TestWithParam<std::size_t> {
protected:
    RuntimeCopy runtime;
    const Demonstration& row = demonstrations[GetParam()];

    fs::path log() const { return runtime / "starts.log"; }
    std::size_t startCount() const { return readLines(log()).size(); }
};

TEST_P(PlotRefreshEndToEnd, StartsGnuplotOnlyForChangedInputsAndNoneWhilePaused)
{
    runtime.wrapPlottingProgram(noteStartLines(row));
    const std::vector<std::string> arguments = defaultArguments(row);
    const WindowLayout layout = layoutOfRun(arguments);
    const fs::path script = runtime / row.scriptPath;
    Process sim(runtime.dir(), simulationProgram, arguments);
    ASSERT_TRUE(waitForWindow("Molsim_project", generousDeadline)) << sim.standardError();
    ASSERT_TRUE(waitUntil([&] { return startCount() >= startsBeforePause; }, generousDeadline))
        << startCount() << " starts";

    ASSERT_TRUE(pauseAndWaitUntilShown(runtime / "paused.png", layout));
    // A refresh that began after the pause has been shown finds it paused;
    // the ones before it have started their gnuplot by then.
    ASSERT_TRUE(waitForRewrites(script, 1, generousDeadline));
    ASSERT_TRUE(waitUntil([&] { return !childRuns(sim.pid()); }, generousDeadline));
    const std::size_t whenPaused = startCount();
    ASSERT_TRUE(waitForRewrites(script, pausedRefreshes, generousDeadline));
    EXPECT_EQ(startCount(), whenPaused) << "gnuplot started while paused";

    clickButton(layout.pauseButton, layout.buttonSize);  // resume
    EXPECT_TRUE(waitUntil([&] { return startCount() > whenPaused; }, generousDeadline))
        << "no start after resuming";
    pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(30s), 0) << sim.standardError();

    const std::vector<Start> starts = startsNoted(log());
    EXPECT_EQ(unchangedStarts(starts), 0u)
        << starts.size() << " starts for " << distinctInARow(starts)
        << " changes of the inputs: gnuplot started for inputs it had drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Demonstrations, PlotRefreshEndToEnd, testing::Range<std::size_t>(0, demonstrationCount),
    [](const testing::TestParamInfo<std::size_t>& info) {
        return caseName(demonstrations[info.param]);
    });

}  // namespace
