/*
 * Runs GnuplotProcess against a shell script in gnuplot's place and checks how it starts, watches,
 * reaps and stops its child. The script runs until a file named "release" appears, so each test
 * decides when the child ends and with which status. What the child saw is read back from files it
 * writes, and its state from /proc and waitpid, independently of what GnuplotProcess reports.
 */
#include "GnuplotProcess.h"

#include "DemonstrationFiles.h"
#include "PlotScript.h"
#include "NamedCase.h"
#include "RunFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <thread>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using StartResult = GnuplotProcess::StartResult;

// Stand-in for gnuplot: notes its arguments and where its standard streams
// lead, then runs until the test creates the file "release", and ends with
// the status written in it.
const std::string standIn =
    "#!/bin/sh\n"
    "echo \"$# $1\" > arguments.txt\n"
    "streams=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2)\n"
    "echo \"$streams\" > streams.txt\n"
    "echo started >&2\n"
    "while [ ! -e release ]; do sleep 0.01; done\n"
    "status=$(cat release)\n"
    "exit \"${status:-0}\"\n";

class GnuplotProcessTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(fs::path(gnuplotProgramPath).parent_path());
        writeFile(gnuplotProgramPath, standIn);
        // A freshly written file need not be executable, and without that permission start() would
        // fail.
        fs::permissions(gnuplotProgramPath, fs::perms::owner_all);
    }

    static void release(const std::string& status = "") { writeFile("release", status); }

    RunFolder folder;
};

// The state letter of a process in /proc, or ' ' when there is no such process.
char processState(pid_t pid)
{
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // The program name stands in parentheses and may itself contain spaces or a ')', so the last
    // one is sought; the state follows one space after it. Text without it, or cut short, gives '
    // '.
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? ' ' : stat[close + 2];
}

// Waits (without a time limit of its own; ctest's applies) until pid is a zombie.
void waitUntilZombie(pid_t pid)
{
    // Reading /proc leaves the zombie in place, where waitpid would collect it. Call this only
    // while nothing else can reap the child: once reaped, its state is ' ' and the loop would not
    // end.
    while (processState(pid) != 'Z')
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

bool isOurUnreapedChild(pid_t pid)
{
    // With WNOHANG the call returns at once: 0 for a running child, its pid for a finished one,
    // which this very call collects, and -1 with ECHILD for one that is not ours or already
    // reaped.
    return waitpid(pid, nullptr, WNOHANG) != -1 || errno != ECHILD;
}

TEST_F(GnuplotProcessTest, RunsTheProgramOnTheScriptWithSilentStreams)
{
    GnuplotProcess gnuplot(decayScriptPath);
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    // Must come before waitForExit(), which would otherwise wait for a child that is itself
    // waiting for this file.
    release();
    EXPECT_EQ(gnuplot.waitForExit(), 0);
    EXPECT_EQ(readFile("arguments.txt"), "1 " + decayScriptPath + "\n");
    // Inside $(...) the script's $$ is still its own pid, so these are the streams it was given,
    // not the pipe of the substitution.
    EXPECT_EQ(readFile("streams.txt"), "/dev/null\n/dev/null\n/dev/null\n");
}

TEST_F(GnuplotProcessTest, StartsNoSecondWhileTheFirstRuns)
{
    GnuplotProcess gnuplot(telegraphScriptPath);
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    const pid_t first = gnuplot.processId();
    EXPECT_TRUE(gnuplot.isRunning());
    EXPECT_EQ(gnuplot.start(), StartResult::StillRunning);
    EXPECT_EQ(gnuplot.start(), StartResult::StillRunning);
    EXPECT_EQ(gnuplot.processId(), first);

    release();
    EXPECT_EQ(gnuplot.waitForExit(), 0);
    // No new release is needed: the file from the first child still exists, so this one ends by
    // itself.
    EXPECT_EQ(gnuplot.start(), StartResult::Started);
    EXPECT_NE(gnuplot.processId(), first);
    EXPECT_EQ(gnuplot.waitForExit(), 0);
}

TEST_F(GnuplotProcessTest, AFinishedGnuplotIsReapedAtTheNextStart)
{
    GnuplotProcess gnuplot(arrivalScriptPath);
    // Released before the start, so the child ends without any call that would collect it.
    release();
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    const pid_t first = gnuplot.processId();
    waitUntilZombie(first);

    // Started, not StillRunning: start() has to notice by itself that the earlier child has ended,
    // and reap it.
    EXPECT_EQ(gnuplot.start(), StartResult::Started);
    EXPECT_FALSE(isOurUnreapedChild(first));
    EXPECT_EQ(gnuplot.waitForExit(), 0);
}

TEST_F(GnuplotProcessTest, TellsHowTheLastGnuplotEndedOnceReaped)
{
    GnuplotProcess gnuplot(decayScriptPath);
    EXPECT_EQ(gnuplot.lastExitStatus(), std::nullopt) << "none has run";

    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    EXPECT_EQ(gnuplot.lastExitStatus(), std::nullopt) << "it runs";
    release("1");  // as gnuplot ends a script it rejects
    waitUntilZombie(gnuplot.processId());
    // Nothing has waited for the child here; asking isRunning() is enough for its status to be
    // known on the next line.
    EXPECT_FALSE(gnuplot.isRunning());
    EXPECT_EQ(gnuplot.lastExitStatus(), 1);

    // Without this the next child would end at once, and the check that no status is known while
    // it runs would depend on timing.
    fs::remove("release");
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    EXPECT_EQ(gnuplot.lastExitStatus(), std::nullopt) << "the next one runs";
    release("0");
    EXPECT_EQ(gnuplot.waitForExit(), 0);
    EXPECT_EQ(gnuplot.lastExitStatus(), 0);

    fs::remove("release");
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    // With no release file the child cannot end by itself first, so the signal is what ends it.
    // The -1 lies outside the exit codes 0 to 255.
    kill(gnuplot.processId(), SIGKILL);
    EXPECT_EQ(gnuplot.waitForExit(), -1);
    EXPECT_EQ(gnuplot.lastExitStatus(), -1) << "ended by a signal";
}

TEST_F(GnuplotProcessTest, DestructionReapsAFinishedGnuplotWithoutWaiting)
{
    pid_t child = 0;
    {
        GnuplotProcess gnuplot(decayScriptPath);
        release();
        ASSERT_EQ(gnuplot.start(), StartResult::Started);
        child = gnuplot.processId();
        waitUntilZombie(child);
        EXPECT_TRUE(isOurUnreapedChild(child));
    }
    EXPECT_FALSE(isOurUnreapedChild(child));
}

TEST_F(GnuplotProcessTest, DestructionDoesNotWaitForARunningGnuplot)
{
    pid_t child = 0;
    {
        GnuplotProcess gnuplot(decayScriptPath);
        ASSERT_EQ(gnuplot.start(), StartResult::Started);
        child = gnuplot.processId();
    }
    // Neither a zombie nor gone: the destructor returned without stopping the child. Had it
    // waited, the test would hang, as the release comes only afterwards.
    EXPECT_NE(processState(child), 'Z');
    EXPECT_NE(processState(child), ' ');
    release();
    // The test collects the child itself, so that none is left over; getting its pid back also
    // shows that nobody reaped it before.
    EXPECT_EQ(waitpid(child, nullptr, 0), child);
}

// At the end of a run: a gnuplot that finishes within the limit is waited
// for and its status kept; one that does not is stopped. Either way none is
// left behind to write into the next run's picture.
TEST_F(GnuplotProcessTest, FinishWaitsForTheLastGnuplotWithinItsLimit)
{
    GnuplotProcess gnuplot(decayScriptPath);
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    const pid_t child = gnuplot.processId();
    // Released once it runs, so that finish() finds it running; released at
    // its deadline in any case, so that the test cannot hang here.
    std::thread releaser([] {
        // Shorter than the two minutes given to finish(), so even a release at the deadline lets
        // the child end by itself with status 0.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!fs::exists("arguments.txt") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        release("0");
    });
    gnuplot.finish(std::chrono::minutes(2));
    // Joined before the checks, as destroying a thread that is still joinable ends the whole
    // program.
    releaser.join();
    EXPECT_EQ(gnuplot.lastExitStatus(), 0) << "it was left to end by itself";
    EXPECT_FALSE(gnuplot.isRunning());
    EXPECT_FALSE(isOurUnreapedChild(child));
}

TEST_F(GnuplotProcessTest, FinishStopsAGnuplotThatOutlastsItsLimit)
{
    GnuplotProcess gnuplot(decayScriptPath);
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    const pid_t child = gnuplot.processId();
    gnuplot.finish(std::chrono::milliseconds(100));
    EXPECT_EQ(gnuplot.lastExitStatus(), -1) << "ended by a signal";
    // A child that was killed but not collected would show 'Z' here.
    EXPECT_EQ(processState(child), ' ') << "gone and reaped";
    gnuplot.finish(std::chrono::milliseconds(100));  // nothing left to finish
}

struct UnusableProgram {
    const char* name;
    std::string path;
    fs::perms permissions;
};

void PrintTo(const UnusableProgram& c, std::ostream* out)
{
    *out << c.name;
}

// Adds the parameter through WithParamInterface, because TestWithParam would bring in a second
// testing::Test base beside the fixture's.
class GnuplotProcessUnusable : public GnuplotProcessTest,
                               public testing::WithParamInterface<UnusableProgram> {};

TEST_P(GnuplotProcessUnusable, IsIgnoredAndLeavesNoProcess)
{
    fs::permissions(gnuplotProgramPath, GetParam().permissions);
    GnuplotProcess gnuplot(decayScriptPath, GetParam().path);
    EXPECT_EQ(gnuplot.start(), StartResult::Failed);
    EXPECT_FALSE(gnuplot.isRunning());
    EXPECT_EQ(gnuplot.processId(), 0);
    // Asks about any child at all: -1 with ECHILD means that a failed start leaves neither a
    // running process nor a zombie.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// A folder can carry execute permission and still cannot be run, so the last case fails for
// another reason than the second.
INSTANTIATE_TEST_SUITE_P(Programs, GnuplotProcessUnusable, testing::Values(
    UnusableProgram{"Missing", "./src/animation_part/gnuplot/bin/missing", fs::perms::owner_all},
    UnusableProgram{"NotExecutable", gnuplotProgramPath, fs::perms::owner_read | fs::perms::owner_write},
    UnusableProgram{"AFolder", "./src/animation_part/gnuplot/bin", fs::perms::owner_all}),
    caseName<UnusableProgram>);

} // namespace
