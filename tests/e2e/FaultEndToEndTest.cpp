// The faults a classroom machine meets, end to end with the installed program
// on the virtual display: a slow plotting program, missing plot files and
// font, a statistics file that cannot be opened, and the window closed at the
// awkward moments of the run.
#include "E2eSupport.h"

#include "DemonstrationLayout.h"
#include "SystemCallTrace.h"
#include "ThreadHold.h"

#include "RunControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <dirent.h>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/syscall.h>
#include <thread>

// Mesa's leaks in a program without threads, for LeakSanitizer (defined by the build).
extern const char mesaWithoutThreadsSuppressions[];

namespace {

using namespace e2e;
using Clock = std::chrono::steady_clock;

const std::vector<std::string> decayDefaults = {"1", "1000", "3", "5", "0.233333", "0.04998"};
const std::vector<std::string> telegraphDefaults = {"2", "25", "20", "0.39976"};

// Seconds between counting ticks: 20 frames in the decay demonstration,
// 10 in the telegraph one, at 30 frames per second.
constexpr double decayTickSeconds = 20.0 / 30.0;
constexpr double telegraphTickSeconds = 10.0 / 30.0;

// A finished plotting program is reaped at the next refresh, 100 ms later in
// the telegraph demonstration; one that stays a zombie for this long has
// been left behind.
constexpr auto unreapedAfter = 500ms;

// A child process of the program: its id and its state letter from /proc.
struct Child {
    pid_t pid;
    char state;
};

std::vector<Child> childrenOf(pid_t parent)
{
    std::vector<Child> children;
    DIR* proc = opendir("/proc");
    if (!proc)
        return children;
    while (const dirent* entry = readdir(proc)) {
        const std::string name = entry->d_name;
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // "pid (command) state ppid ...": the command may hold blanks and parentheses.
        const std::string stat = readFile(fs::path("/proc") / name / "stat");
        const auto afterCommand = stat.rfind(')');
        if (afterCommand == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(afterCommand + 1));
        char state = 0;
        pid_t ppid = 0;
        if (fields >> state >> ppid && ppid == parent)
            children.push_back({static_cast<pid_t>(std::stol(name)), state});
    }
    closedir(proc);
    return children;
}

// The processes, of any parent, whose working folder is `folder`: what is
// left of a run there (a plotting program it started, say).
std::vector<pid_t> processesIn(const fs::path& folder)
{
    std::vector<pid_t> found;
    const fs::path wanted = fs::canonical(folder);
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code unreadable;
        if (fs::read_symlink(entry.path() / "cwd", unreadable) == wanted)
            found.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return found;
}

// The run's window thread: of the threads but the main one, the one seen in
// a system call other than a wait on a lock (it talks to the X server and
// sleeps between frames; the graphics driver's threads only ever wait on
// their locks). Nothing until one is seen so.
std::optional<pid_t> windowThreadOf(pid_t pid)
{
    for (const pid_t tid : threadsOf(pid)) {
        const long call = systemCallOf(pid, tid);
        if (tid != pid && call >= 0 && call != SYS_futex)
            return tid;
    }
    return std::nullopt;
}

bool threadRuns(pid_t pid, pid_t tid)
{
    return fs::exists("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid));
}

struct Record {
    double time;
    double value;
};

// Every line "time value", and nothing else.
std::vector<Record> parseRecords(const std::string& text)
{
    std::vector<Record> records;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        Record r{};
        std::string rest;
        EXPECT_TRUE(in >> r.time >> r.value) << "line \"" << line << "\"";
        EXPECT_FALSE(in >> rest) << "line \"" << line << "\"";
        records.push_back(r);
    }
    return records;
}

// The decay records as a run leaves them: the first line, then one pair of
// lines per tick, the last pair complete and ending with its line break.
void expectCompleteDecayRecords(const std::string& text)
{
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n') << "the last line is complete";
    const std::vector<Record> records = parseRecords(text);
    ASSERT_EQ(records.size() % 2, 1u) << "one line, then pairs:\n" << text;
    for (std::size_t i = 1; i + 1 < records.size(); i += 2) {
        EXPECT_EQ(records[i].time, records[i + 1].time) << "pair at line " << i + 1;
        EXPECT_NEAR(records[i].time, decayTickSeconds * static_cast<double>((i + 1) / 2), 1e-3);
    }
}

double lastTime(const fs::path& records)
{
    const std::vector<std::string> lines = readLines(records);
    return lines.empty() ? 0.0 : std::stod(lines.back());
}

class FaultEndToEnd : public testing::Test {
protected:
    RuntimeCopy runtime;

    fs::path part(const std::string& relative) const
    {
        return runtime / ("src/animation_part/" + relative);
    }
    fs::path decayRecords() const { return part("statistics.dat"); }
    fs::path telegraphRecords() const { return part("statistics_mode2.dat"); }
    fs::path plotImage() const { return part("plots/gnuplot.png"); }
    fs::path script(const std::vector<std::string>& arguments) const
    {
        return part("gnuscript_mode" + arguments[0] + ".txt");
    }

    // The end of the x range of the last script written: the seconds of
    // animation the run has made (whole seconds in the telegraph demonstration).
    double scriptTime(const std::vector<std::string>& arguments) const
    {
        const std::string text = readFile(script(arguments));
        const auto range = text.find("set xrange");
        const auto colon = text.find(':', range);
        return range == std::string::npos || colon == std::string::npos
                   ? 0.0
                   : std::atof(text.c_str() + colon + 1);
    }

    // The plotting program replaced by one that waits a second before each picture.
    void slowDownPlotting() { runtime.wrapPlottingProgram("sleep 1"); }

    // Ends the run with Escape: status 0, and the records as they were at the end.
    std::string closeAndKeepRecords(Process& sim, const fs::path& records)
    {
        pressKey("Escape");
        EXPECT_EQ(sim.waitForExit(30s), 0) << sim.standardError();
        return readFile(records);
    }
};

TEST_F(FaultEndToEnd, ASlowPlottingProgramNeitherSlowsTheAnimationNorPilesUp)
{
    slowDownPlotting();
    Process sim(runtime.dir(), simulationProgram, telegraphDefaults);
    ASSERT_TRUE(waitForWindow("Molsim_project", generousDeadline)) << sim.standardError();
    ASSERT_TRUE(
        waitUntil([&] { return readLines(telegraphRecords()).size() >= 3; }, generousDeadline));

    const auto start = Clock::now();
    const double firstTime = lastTime(telegraphRecords());
    std::size_t mostAtOnce = 0;
    std::map<pid_t, Clock::time_point> zombieSince;
    Clock::duration longestZombie{};
    std::set<std::string> pictures;
    while (Clock::now() - start < 8s) {
        const std::vector<Child> children = childrenOf(sim.pid());
        mostAtOnce = std::max(mostAtOnce, children.size());
        for (const Child& child : children) {
            if (child.state != 'Z')
                continue;
            const auto since = zombieSince.emplace(child.pid, Clock::now()).first->second;
            longestZombie = std::max(longestZombie, Clock::now() - since);
        }
        pictures.insert(readFile(plotImage()));
        std::this_thread::sleep_for(50ms);
    }
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double animatedSeconds = lastTime(telegraphRecords()) - firstTime;
    closeAndKeepRecords(sim, telegraphRecords());

    // A coarse check of the pace, not a measurement of it.
    EXPECT_GT(animatedSeconds, 0.7 * wallSeconds);
    EXPECT_LT(animatedSeconds, 1.3 * wallSeconds);
    EXPECT_EQ(mostAtOnce, 1u) << "one plotting program at a time, and one there";
    EXPECT_LT(longestZombie, unreapedAfter) << "every finished plotting program is reaped";
    pictures.erase("");
    pictures.erase(readFile(part("plots/blank_img.png")));
    EXPECT_GE(pictures.size(), 3u) << "the plot still updates, about once a second";
}

struct MissingFilesCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* records;
};

// Names the case in test listings and failures.
void PrintTo(const MissingFilesCase& c, std::ostream* out) { *out << c.name; }

class MissingPlotFiles : public FaultEndToEnd,
                         public testing::WithParamInterface<MissingFilesCase> {};

TEST_P(MissingPlotFiles, TheAnimationRunsWithoutPlotAndLabels)
{
    fs::remove_all(part("gnuplot"));
    fs::remove(part("plots/blank_img.png"));
    fs::remove(part("arial.ttf"));
    Process sim(runtime.dir(), simulationProgram, GetParam().arguments);
    ASSERT_TRUE(waitForWindow("Molsim_project", generousDeadline)) << sim.standardError();
    EXPECT_TRUE(waitUntil([&] { return readLines(part(GetParam().records)).size() >= 5; },
                          generousDeadline))
        << "the animation runs and records";
    EXPECT_TRUE(waitForRewrites(script(GetParam().arguments), 3, generousDeadline))
        << "the plot refresher runs on";
    closeAndKeepRecords(sim, part(GetParam().records));

    const std::string out = sim.standardOutput();
    const std::string problem = "Problems with copy image: ";
    const auto at = out.find(problem);
    ASSERT_NE(at, std::string::npos) << out;
    const std::string description = out.substr(at + problem.size(), out.find('\n', at) - at - problem.size());
    EXPECT_NE(description.find("blank_img.png"), std::string::npos) << description;
    EXPECT_FALSE(fs::exists(plotImage())) << "nothing drew a plot";
    EXPECT_NE(sim.standardError().find("Failed to load font"), std::string::npos)
        << "the graphics library's own messages still reach standard error";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MissingPlotFiles,
    testing::Values(MissingFilesCase{"Decay", decayDefaults, "statistics.dat"},
                    MissingFilesCase{"Telegraph", telegraphDefaults, "statistics_mode2.dat"}),
    [](const testing::TestParamInfo<MissingFilesCase>& info) { return std::string(info.param.name); });

struct BlockedRecordsCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* records;
    double tickSeconds;
};

// Names the case in test listings and failures.
void PrintTo(const BlockedRecordsCase& c, std::ostream* out) { *out << c.name; }

class BlockedRecords : public FaultEndToEnd,
                       public testing::WithParamInterface<BlockedRecordsCase> {};

TEST_P(BlockedRecords, AreDroppedSilentlyAndResumeOnceTheFileCanBeOpened)
{
    const BlockedRecordsCase& c = GetParam();
    const fs::path records = part(c.records);
    fs::create_directory(records);  // a directory where the file belongs
    Process sim(runtime.dir(), simulationProgram, c.arguments);
    ASSERT_TRUE(waitForWindow("Molsim_project", generousDeadline)) << sim.standardError();
    // Several counting ticks go by while the file cannot be opened.
    ASSERT_TRUE(waitUntil([&] { return scriptTime(c.arguments) >= 3.0; }, generousDeadline));
    ASSERT_TRUE(fs::is_directory(records));
    ASSERT_TRUE(fs::is_empty(records));

    fs::remove(records);
    EXPECT_TRUE(waitUntil([&] { return readLines(records).size() >= 6; }, generousDeadline))
        << "recording resumes by itself";
    const std::string text = closeAndKeepRecords(sim, records);
    EXPECT_EQ(sim.standardError().find("statistics"), std::string::npos) << sim.standardError();

    // The records from the resumption on: whole ticks on the tick grid, the
    // earlier ones dropped.
    const std::vector<Record> resumed = parseRecords(text);
    ASSERT_FALSE(resumed.empty());
    EXPECT_GT(resumed.front().time, 0.0) << "the records made while blocked are dropped";
    for (const Record& r : resumed) {
        const double ticks = r.time / c.tickSeconds;
        EXPECT_NEAR(ticks, std::round(ticks), 1e-3) << r.time;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BlockedRecords,
    testing::Values(
        BlockedRecordsCase{"Decay", decayDefaults, "statistics.dat", decayTickSeconds},
        BlockedRecordsCase{"Telegraph", telegraphDefaults, "statistics_mode2.dat",
                           telegraphTickSeconds}),
    [](const testing::TestParamInfo<BlockedRecordsCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(FaultEndToEnd, AWindowThreadThatCannotStartEndsTheRunWithAMessage)
{
    // With a stack limit this large, no thread's stack can be mapped. The
    // graphics driver then cannot start its threads either and loses a
    // buffer, which a leak-checking build is told to pass over (its own
    // option; other builds ignore it).
    const std::string command =
        "ulimit -s 100000000 && LSAN_OPTIONS=print_suppressions=0:suppressions=" +
        std::string(mesaWithoutThreadsSuppressions) + " exec " + simulationProgram + " 2 25 20 0.4";
    Process sim(runtime.dir(), "/bin/sh", {"-c", command});
    EXPECT_EQ(sim.waitForExit(30s), 1);
    const std::string error = sim.standardError();
    EXPECT_EQ(error.rfind("Molsim_project: the window thread could not be started: ", 0), 0u)
        << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_FALSE(windowExists("Molsim_project"));
}

TEST_F(FaultEndToEnd, ParticlesBeyondMemoryAreReportedAsTheArgumentThatAsksForThem)
{
    // 400 / radius other particles: more than any memory holds.
    Process sim(runtime.dir(), simulationProgram, {"2", "1e-30", "20", "0.4"});
    EXPECT_EQ(sim.waitForExit(30s), 2);
    EXPECT_EQ(sim.standardError(),
              "Molsim_project: argument 2 (\"1e-30\") asks for more particles than fit in "
              "memory\n");
    EXPECT_FALSE(windowExists("Molsim_project"));
}

// Closing the window at the awkward moments of a decay run.
class Closing : public FaultEndToEnd {
protected:
    const WindowLayout layout = layoutOfRun(decayDefaults);
    std::optional<Process> sim;

    void SetUp() override { startRun(); }

    // A decay run in the test's folder, once it has recorded a few ticks.
    void startRun()
    {
        sim.reset();
        sim.emplace(runtime.dir(), simulationProgram, decayDefaults);
        ASSERT_TRUE(waitForWindow("Molsim_project", generousDeadline)) << sim->standardError();
        ASSERT_TRUE(
            waitUntil([&] { return readLines(decayRecords()).size() >= 5; }, generousDeadline));
    }

    // Status 0, the last record complete, and nothing left of the run that
    // could write once the program has ended (its own threads end with it).
    // Gives the moment the end was seen.
    Clock::time_point expectCleanEnd()
    {
        EXPECT_EQ(sim->waitForExit(30s), 0) << sim->standardError();
        const Clock::time_point ended = Clock::now();
        expectCompleteDecayRecords(readFile(decayRecords()));
        EXPECT_EQ(processesIn(runtime.dir()), std::vector<pid_t>{})
            << "nothing of the run is left to write after the end";
        return ended;
    }

    // The run's window thread, once it has been seen.
    pid_t windowThread()
    {
        std::optional<pid_t> found;
        EXPECT_TRUE(waitUntil([&] { return (found = windowThreadOf(sim->pid())).has_value(); },
                              generousDeadline, 1ms))
            << "the window thread was never seen";
        return found.value_or(0);
    }

    // One run paused frame by frame up to a counting tick's frame and closed
    // by Back there: true when the window thread's calls show the tick's
    // records written after the close, nothing when the thread cannot be
    // traced.
    std::optional<bool> clickBackAtATick();
    std::string untraceable;  // why, when it cannot be traced
};

TEST_F(Closing, DuringTheRefreshersSleep)
{
    // The refresher, on the main thread, sleeps between two refreshes. It is
    // held in that sleep while Escape closes the window and the window thread
    // ends, so that the close comes during the sleep however busy the machine.
    const pid_t refresher = sim->pid();
    const pid_t windowThread = this->windowThread();
    std::optional<ThreadHold> hold;
    ASSERT_TRUE(waitUntil(
        [&] {
            if (systemCallOf(sim->pid(), refresher) != SYS_clock_nanosleep)
                return false;
            hold.emplace(sim->pid(), refresher);
            if (!hold->held() || hold->systemCall() == SYS_clock_nanosleep)
                return true;
            hold.reset();  // stopped just out of its sleep: let it go on, and wait for the next
            return false;
        },
        generousDeadline, 1ms))
        << "the refresher was never seen in its sleep";
    if (!hold->held())
        GTEST_SKIP() << hold->failure();
    const auto scriptWritten = fs::last_write_time(script(decayDefaults));

    pressKey("Escape");
    EXPECT_TRUE(waitUntil([&] { return !threadRuns(sim->pid(), windowThread); }, generousDeadline))
        << "the window thread ends while the refresher sleeps";
    hold->release();
    expectCleanEnd();
    EXPECT_EQ(fs::last_write_time(script(decayDefaults)), scriptWritten)
        << "the refresher made no pass after the sleep the close came in";
}

TEST_F(Closing, WhilePaused)
{
    ASSERT_TRUE(pauseAndWaitUntilShown(runtime / "paused.png", layout));
    ASSERT_TRUE(waitForRewrites(script(decayDefaults), 2, generousDeadline));
    pressKey("Escape");
    expectCleanEnd();
}

// The descriptor through which process `pid` has `file` open; -1 if none.
long descriptorOf(pid_t pid, const fs::path& file)
{
    const fs::path wanted = fs::canonical(file);
    std::error_code gone;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", gone)) {
        std::error_code unreadable;
        if (fs::read_symlink(entry.path(), unreadable) == wanted)
            return std::stol(entry.path().filename().string());
    }
    return -1;
}

bool opensRecords(const SystemCall& call, const fs::path& records)
{
    return !call.path.empty() && fs::path(call.path).filename() == records.filename();
}

// Whether the window thread opened the records after it let go of the
// window's part of the lock as the window closed (its first fcntl on the
// lock): the loop ends after the frame in which the window closes, so
// records written after that are that frame's, a counting tick's.
bool recordsWrittenAfterTheClose(const std::vector<SystemCall>& calls, long lock,
                                 const fs::path& records)
{
    const auto close = std::find_if(calls.begin(), calls.end(), [&](const SystemCall& c) {
        return c.number == SYS_fcntl && static_cast<long>(c.arguments[0]) == lock;
    });
    return std::any_of(close, calls.end(),
                       [&](const SystemCall& c) { return opensRecords(c, records); });
}

std::optional<bool> Closing::clickBackAtATick()
{
    const long lock = descriptorOf(sim->pid(), part("demonstration.lock"));
    EXPECT_GE(lock, 0);
    SystemCallTrace trace(windowThread());
    if (!trace.failure().empty()) {
        untraceable = trace.failure();
        pressKey("Escape");
        expectCleanEnd();
        return std::nullopt;
    }
    // Paused, the window thread sleeps pausedPollInterval between looks at
    // its events; the frame pacer's sleep ends each frame made after a
    // resume (the pacer starts anew then, so the frame is never late).
    const auto pausedSleep = [](const SystemCall& c) { return c.sleep == pausedPollInterval; };
    const auto pacerSleep = [](const SystemCall& c) {
        return c.sleep && *c.sleep != pausedPollInterval;
    };
    const auto held = [&] { return waitUntil([&] { return trace.holding(); }, generousDeadline, 1ms); };
    const auto clickPause = [&] { clickButton(layout.pauseButton, layout.buttonSize); };

    trace.holdAt(pausedSleep);
    clickPause();
    if (!held()) {
        ADD_FAILURE() << "the window did not pause";
        return false;
    }
    // One frame, from the paused loop: Pause clicked while the thread is
    // held, so that its next look at the events resumes; held again at the
    // pacer's sleep once the frame is made; Pause clicked again, taken by the
    // next frame's look, which stops that frame's work; held in the paused
    // loop. Gives whether the frame made was a counting tick's.
    const auto step = [&] {
        clickPause();
        const std::size_t before = trace.calls().size();
        trace.holdAt(pacerSleep);
        EXPECT_TRUE(held()) << "no frame was made after resuming";
        const std::vector<SystemCall> calls = trace.calls();
        const bool tick =
            std::any_of(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end(),
                        [&](const SystemCall& c) { return opensRecords(c, decayRecords()); });
        clickPause();
        trace.holdAt(pausedSleep);
        EXPECT_TRUE(held()) << "the window did not pause again";
        return tick;
    };
    int frames = 1;
    while (!step() && frames++ < 20 && !HasFailure()) {
    }
    if (frames > 20 || HasFailure()) {
        ADD_FAILURE() << "no counting tick in 20 frames";
        return false;
    }
    // Then the 19 frames before the next tick's, which it stays paused at.
    for (int frame = 1; frame < 20 && !HasFailure(); ++frame)
        EXPECT_FALSE(step()) << "frame " << frame << " after a tick's";
    const double tickBefore = lastTime(decayRecords());

    // Pause and Back, taken by the same look at the events: the run resumes
    // and the window closes, and the frame's work, the tick's, follows.
    clickPause();
    clickButton(layout.backButton, layout.buttonSize);
    trace.release();
    expectCleanEnd();
    EXPECT_NEAR(lastTime(decayRecords()), tickBefore + decayTickSeconds, 1e-3)
        << "the run ended with the tick it was paused before";
    return recordsWrittenAfterTheClose(trace.finish(), lock, decayRecords());
}

TEST_F(Closing, BackClickedDuringACountingTick)
{
    const std::optional<bool> atATick = clickBackAtATick();
    if (!atATick)
        GTEST_SKIP() << untraceable;
    EXPECT_TRUE(*atATick) << "the window thread wrote the tick's records after the close";
}

}  // namespace
