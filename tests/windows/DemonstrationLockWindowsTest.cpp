// The working folder's lock on Windows: held by one process at a time, seen
// by a look that does not take it, dropped when its holder's process is
// ended, and not kept by programs the holder starts.
#include "DemonstrationLock.h"

#include "GnuplotProcess.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

// The program that holds a lock in another process (defined by the build).
extern const char lockHolderProgram[];

namespace {

namespace fs = std::filesystem;
using State = DemonstrationLock::State;
using namespace std::chrono_literals;

class DemonstrationLockWindowsTest : public testing::Test {
protected:
    DemonstrationLockWindowsTest()
        : folder(fs::temp_directory_path() / ("molbox-lock-" + std::to_string(std::random_device()()))),
          path((folder / "demonstration.lock").string())
    {
        fs::create_directories(folder);
    }
    ~DemonstrationLockWindowsTest() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // LockHolder.exe holding the lock at `lockPath`, started as the run
    // starts gnuplot; returns once it holds it (or after a minute).
    static void startHolder(GnuplotProcess& holder, const std::string& lockPath)
    {
        ASSERT_EQ(holder.start(), GnuplotProcess::StartResult::Started);
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!fs::exists(lockPath + ".held") && holder.isRunning() &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(fs::exists(lockPath + ".held")) << "the holder did not get the lock";
    }

    static void end(const GnuplotProcess& process)
    {
        const HANDLE handle = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE,
                                          static_cast<DWORD>(process.processId()));
        ASSERT_NE(handle, nullptr);
        TerminateProcess(handle, 9);
        WaitForSingleObject(handle, INFINITE);
        CloseHandle(handle);
    }

    fs::path folder;
    std::string path;
};

TEST_F(DemonstrationLockWindowsTest, DroppedWhenTheHoldersProcessIsEnded)
{
    GnuplotProcess holder(path, fs::u8path(lockHolderProgram).string());
    startHolder(holder, path);
    EXPECT_TRUE(demonstrationRunning(path));
    EXPECT_TRUE(demonstrationRunning(path)) << "looking twice changes nothing";
    EXPECT_EQ(DemonstrationLock(path).state(), State::Busy);
    EXPECT_EQ(fs::file_size(path), 0u) << "a second holder leaves the file as it was";

    end(holder);
    EXPECT_FALSE(holder.isRunning());
    EXPECT_FALSE(demonstrationRunning(path));
    EXPECT_EQ(DemonstrationLock(path).state(), State::Held);
}

TEST_F(DemonstrationLockWindowsTest, ProgramsTheHolderStartsDoNotKeepIt)
{
    const std::string otherPath = (folder / "other.lock").string();
    GnuplotProcess program(otherPath, fs::u8path(lockHolderProgram).string());
    {
        const DemonstrationLock lock(path);
        ASSERT_EQ(lock.state(), State::Held);
        // As the run starts gnuplot: a program that outlives the run.
        startHolder(program, otherPath);
    }
    EXPECT_FALSE(demonstrationRunning(path));
    EXPECT_EQ(DemonstrationLock(path).state(), State::Held);
    end(program);
}

TEST_F(DemonstrationLockWindowsTest, AClosedWindowLetsGoOfItsPartAndTheFilesStayHeld)
{
    {
        const DemonstrationLock lock(path);
        ASSERT_EQ(lock.state(), State::Held);
        EXPECT_TRUE(demonstrationRunning(path));
        EXPECT_TRUE(demonstrationFilesInUse(path));
        lock.windowClosed();
        EXPECT_FALSE(demonstrationRunning(path)) << "an ending run is not a running one";
        EXPECT_TRUE(demonstrationFilesInUse(path));
        EXPECT_EQ(DemonstrationLock(path).state(), State::Busy) << "its files are still its own";
    }
    EXPECT_FALSE(demonstrationFilesInUse(path));
}

TEST_F(DemonstrationLockWindowsTest, AMissingFolderGuardsNothingAndBlocksNothing)
{
    const std::string missing = (folder / "no-such-folder" / "demonstration.lock").string();
    const DemonstrationLock lock(missing);
    EXPECT_EQ(lock.state(), State::Unavailable);
    EXPECT_FALSE(demonstrationRunning(missing));
    EXPECT_FALSE(fs::exists(folder / "no-such-folder"));
}

}  // namespace
