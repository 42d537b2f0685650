// The working folder's lock: one holder at a time, seen by a look that does
// not take it, dropped when its holder ends however it ends, and not kept by
// programs the holder starts.
#include "DemonstrationLock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using State = DemonstrationLock::State;

class DemonstrationLockTest : public testing::Test {
protected:
    DemonstrationLockTest()
        : folder(fs::temp_directory_path() / ("molbox-lock-" + std::to_string(getpid()))),
          path((folder / "demonstration.lock").string())
    {
        fs::create_directories(folder);
    }
    ~DemonstrationLockTest() override { fs::remove_all(folder); }

    // A child process that takes the lock and waits to be killed (it exits
    // at once if it cannot take it). Returns its pid once it holds the lock.
    pid_t holderProcess()
    {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            DemonstrationLock lock(path);
            if (lock.state() != State::Held)
                _exit(1);
            const char held = 'h';
            if (write(ready[1], &held, 1) != 1)
                _exit(2);
            for (;;)
                pause();
        }
        close(ready[1]);
        char reply = 0;
        EXPECT_EQ(read(ready[0], &reply, 1), 1) << "the child did not get the lock";
        close(ready[0]);
        return child;
    }

    fs::path folder;
    std::string path;
};

TEST_F(DemonstrationLockTest, OneHolderAtATimeAndALookDoesNotTakeIt)
{
    EXPECT_FALSE(demonstrationRunning(path)) << "no lock file yet";
    {
        const DemonstrationLock first(path);
        ASSERT_EQ(first.state(), State::Held);
        EXPECT_TRUE(demonstrationRunning(path));
        EXPECT_TRUE(demonstrationRunning(path)) << "looking twice changes nothing";
        const DemonstrationLock second(path);
        EXPECT_EQ(second.state(), State::Busy);
        EXPECT_EQ(first.state(), State::Held);
    }
    EXPECT_FALSE(demonstrationRunning(path)) << "released when the holder ends";
    const DemonstrationLock next(path);
    EXPECT_EQ(next.state(), State::Held);
}

// A run whose window has closed is ending, not running: the folder's files
// stay its own until the program ends, and no new run can take them sooner.
TEST_F(DemonstrationLockTest, AClosedWindowLeavesTheFilesHeldUntilTheRunEnds)
{
    EXPECT_FALSE(demonstrationFilesInUse(path)) << "no lock file yet";
    {
        const DemonstrationLock ending(path);
        ASSERT_EQ(ending.state(), State::Held);
        EXPECT_TRUE(demonstrationRunning(path));
        EXPECT_TRUE(demonstrationFilesInUse(path));

        ending.windowClosed();
        EXPECT_FALSE(demonstrationRunning(path));
        EXPECT_TRUE(demonstrationFilesInUse(path));
        EXPECT_EQ(DemonstrationLock(path).state(), State::Busy);
        EXPECT_FALSE(demonstrationRunning(path)) << "the refused run took no part of the lock";
        EXPECT_TRUE(demonstrationFilesInUse(path));
    }
    EXPECT_FALSE(demonstrationFilesInUse(path));
    const DemonstrationLock next(path);
    EXPECT_EQ(next.state(), State::Held);
    EXPECT_TRUE(demonstrationRunning(path));
}

TEST_F(DemonstrationLockTest, ASecondHolderLeavesTheFileAsItWas)
{
    const DemonstrationLock first(path);
    ASSERT_EQ(first.state(), State::Held);
    const auto before = fs::last_write_time(path);
    const DemonstrationLock second(path);
    EXPECT_EQ(second.state(), State::Busy);
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(fs::last_write_time(path), before);
}

TEST_F(DemonstrationLockTest, DroppedWhenTheHolderIsKilled)
{
    const pid_t holder = holderProcess();
    EXPECT_TRUE(demonstrationRunning(path));
    EXPECT_EQ(DemonstrationLock(path).state(), State::Busy);

    kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(demonstrationRunning(path));
    EXPECT_FALSE(demonstrationFilesInUse(path));
    EXPECT_EQ(DemonstrationLock(path).state(), State::Held);
}

TEST_F(DemonstrationLockTest, ProgramsTheHolderStartsDoNotKeepIt)
{
    pid_t program = 0;
    {
        const DemonstrationLock lock(path);
        ASSERT_EQ(lock.state(), State::Held);
        // As the run starts gnuplot: a program that outlives the run.
        char sleepName[] = "sleep";
        char seconds[] = "60";
        char* argv[] = {sleepName, seconds, nullptr};
        ASSERT_EQ(posix_spawnp(&program, "sleep", nullptr, nullptr, argv, environ), 0);
    }
    EXPECT_FALSE(demonstrationRunning(path));
    EXPECT_EQ(DemonstrationLock(path).state(), State::Held);
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
}

TEST_F(DemonstrationLockTest, AMissingFolderGuardsNothingAndBlocksNothing)
{
    const std::string missing = (folder / "no-such-folder" / "demonstration.lock").string();
    const DemonstrationLock lock(missing);
    EXPECT_EQ(lock.state(), State::Unavailable);
    EXPECT_FALSE(demonstrationRunning(missing));
    EXPECT_FALSE(fs::exists(folder / "no-such-folder"));
}

}  // namespace
