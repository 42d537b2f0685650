// gnuplot's start on Windows: hidden, without a console, waited on through
// its process handle, one at a time; and where gnuplot is looked for.
#include "GnuplotProcess.h"

#include "DemonstrationFiles.h"
#include "PlotScript.h"
#include "RunFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

// The stand-in for gnuplot (defined by the build).
extern const char plotStandInProgram[];

namespace {

namespace fs = std::filesystem;
using StartResult = GnuplotProcess::StartResult;
using namespace std::chrono_literals;

// Relative, so it resolves against the current folder, and besideThisProgram() can append it to
// another root.
const fs::path layoutFolder = "src/animation_part/gnuplot/bin";

void putStandIn(const fs::path& as)
{
    fs::create_directories(as.parent_path());
    fs::copy_file(fs::u8path(plotStandInProgram), as, fs::copy_options::overwrite_existing);
}

// Polls until `condition` holds; false when `deadline` passes first.
template <class Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds deadline = 60s)
{
    // A steady clock keeps the limit right if the system time is changed. The condition is tried
    // before the clock is read, so one that already holds gives true whatever the deadline.
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

class GnuplotProcessWindowsTest : public testing::Test {
protected:
    void SetUp() override { putStandIn(gnuplotProgramPath); }

    RunFolder folder;
};

TEST_F(GnuplotProcessWindowsTest, RunsTheProgramOnTheScriptHiddenWithoutAConsole)
{
    GnuplotProcess gnuplot(decayScriptPath);
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    EXPECT_EQ(gnuplot.waitForExit(), 0);
    EXPECT_EQ(readFile("arguments.txt"), "1 " + decayScriptPath + "\n");
    EXPECT_EQ(readFile("started.txt"), "hidden no-console\n");
}

TEST_F(GnuplotProcessWindowsTest, StartsNoSecondWhileTheFirstRunsAndWaitsForItsEnd)
{
    writeFile("hold", "");
    GnuplotProcess gnuplot(telegraphScriptPath);
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    const pid_t first = gnuplot.processId();
    EXPECT_NE(first, 0);
    EXPECT_EQ(gnuplot.start(), StartResult::StillRunning);
    EXPECT_TRUE(gnuplot.isRunning());
    EXPECT_FALSE(gnuplot.lastExitStatus()) << "nothing is known while it runs";

    writeFile("release", "1");
    EXPECT_TRUE(waitUntil([&] { return !gnuplot.isRunning(); }));
    EXPECT_EQ(gnuplot.lastExitStatus(), 1) << "a rejected script's status, as gnuplot gives it";
    EXPECT_EQ(gnuplot.processId(), 0);

    // "hold" is still there, but a "release" that exists before the start means this run does not
    // wait; it ends with 0.
    writeFile("release", "0");
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    EXPECT_EQ(gnuplot.waitForExit(), 0);
    EXPECT_EQ(gnuplot.waitForExit(), -1) << "none is running any more";
}

TEST_F(GnuplotProcessWindowsTest, APictureIsWholeOnceTheProgramHasEnded)
{
    writeFile(decayScriptPath, "set output \"./src/animation_part/plots/gnuplot.png\"\n");
    GnuplotProcess gnuplot(decayScriptPath);
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    ASSERT_EQ(gnuplot.waitForExit(), 0);
    EXPECT_GT(fs::file_size("src/animation_part/plots/gnuplot.png"), 0u);
}

TEST_F(GnuplotProcessWindowsTest, FinishStopsAGnuplotThatOutlivesItsLimit)
{
    writeFile("hold", "");
    GnuplotProcess gnuplot(decayScriptPath);
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    gnuplot.finish(std::chrono::milliseconds(100));
    EXPECT_FALSE(gnuplot.isRunning());
    EXPECT_EQ(gnuplot.lastExitStatus(), 1) << "ended by TerminateProcess";

    // Without "hold" the next run ends by itself, and with no "release" its status is 0, well
    // within the 60 seconds.
    fs::remove("hold");
    ASSERT_EQ(gnuplot.start(), StartResult::Started);
    gnuplot.finish(60s);
    EXPECT_EQ(gnuplot.lastExitStatus(), 0) << "one that ends in time is waited for";
}

TEST_F(GnuplotProcessWindowsTest, AMissingProgramFailsAndLeavesNothingRunning)
{
    GnuplotProcess gnuplot(decayScriptPath, "./src/animation_part/gnuplot/bin/none.exe");
    EXPECT_EQ(gnuplot.start(), StartResult::Failed);
    EXPECT_FALSE(gnuplot.isRunning());
    EXPECT_EQ(gnuplot.processId(), 0);
}

// Where gnuplot is found: the layout's gnuplot.exe, the layout's
// pgnuplot.exe, the layout of the run-time folder the program is installed
// in (a per-machine install whose demonstrations run in the user's folder),
// gnuplot.exe on PATH, and none.
struct LocationCase {
    const char* name;
    const char* layoutProgram;  // put in the layout's bin folder, or nullptr
    bool besideProgram;         // a gnuplot.exe in the layout of the program's run-time folder
    bool onPath;                // a gnuplot.exe in a folder of PATH
    const char* found;          // what is found: "layout:<name>", "beside", "path" or ""
};

// The layout's gnuplot in the run-time folder of this test program (the
// folder above its own), as a program in Service\ of an install finds it.
fs::path besideThisProgram()
{
    // GetModuleFileNameW gives 0 on failure and the full buffer size when the path is cut short,
    // so only a length strictly between the two is a whole path.
    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    EXPECT_TRUE(length > 0 && length < MAX_PATH);
    // The first parent_path() drops the file name, the second the program's own folder:
    // C:\run\Service\test.exe leads to C:\run\src\animation_part\gnuplot\bin\gnuplot.exe.
    return fs::path(program).parent_path().parent_path() / layoutFolder / "gnuplot.exe";
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in LocationCase's namespace;
// a failing case is then shown by its name.
void PrintTo(const LocationCase& c, std::ostream* out) { *out << c.name; }

class GnuplotLocationTest : public testing::TestWithParam<LocationCase> {
protected:
    void SetUp() override
    {
        // getenv may return null, from which a std::string must not be built. The value is copied
        // because changing the environment can invalidate the pointer.
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
    }
    void TearDown() override
    {
        _putenv_s("PATH", savedPath.c_str());
        std::error_code ignored;
        // This copy sits by the test program, where the next case would look too: left behind, it
        // would be found in OnPath and Nowhere.
        fs::remove(besideThisProgram(), ignored);
    }

    RunFolder folder;
    std::string savedPath;
};

TEST_P(GnuplotLocationTest, LooksInTheLayoutThenOnPathThenInTheInstallersFolder)
{
    const LocationCase& c = GetParam();
    // Empties the layout so that it holds only what the case puts there.
    fs::remove_all("src/animation_part/gnuplot");
    if (c.layoutProgram)
        putStandIn(layoutFolder / c.layoutProgram);
    if (c.besideProgram)
        putStandIn(besideThisProgram());
    const fs::path pathFolder = fs::absolute("on-path");
    if (c.onPath)
        putStandIn(pathFolder / "gnuplot.exe");
    // The case's folder goes first, ahead of any gnuplot.exe on the machine's own PATH. That PATH
    // stays in force, so Nowhere needs it to hold none.
    _putenv_s("PATH", (pathFolder.string() + ";" + savedPath).c_str());

    const GnuplotLocation location = locateGnuplot();
    const std::string found = c.found;
    // rfind from position 0 tests for a prefix, and substr(7) drops the seven characters of
    // "layout:", leaving for example "pgnuplot.exe".
    if (found.rfind("layout:", 0) == 0)
        EXPECT_EQ(location.program, "./src/animation_part/gnuplot/bin/" + found.substr(7));
    else if (found == "beside")
        EXPECT_TRUE(fs::equivalent(fs::u8path(location.program), besideThisProgram())) << location.program;
    else if (found == "path")
        EXPECT_TRUE(fs::equivalent(fs::u8path(location.program), pathFolder / "gnuplot.exe"))
            << location.program;
    else
        EXPECT_EQ(location.program, "");

    // Asserted, since the indexes below need all five entries. The list is the same length in
    // every case, even when the first place already has the program.
    ASSERT_EQ(location.placesLookedAt.size(), 5u);
    EXPECT_EQ(location.placesLookedAt[0], gnuplotProgramPath);
    EXPECT_EQ(location.placesLookedAt[1], "./src/animation_part/gnuplot/bin/pgnuplot.exe");
    // Compared as text, because in OnPath and Nowhere no file exists there and fs::equivalent
    // would fail. lexically_normal() gives the joined path uniform separators.
    EXPECT_TRUE(fs::u8path(location.placesLookedAt[2]) == besideThisProgram().lexically_normal())
        << "the program's own run-time folder: " << location.placesLookedAt[2];
    EXPECT_EQ(location.placesLookedAt[3], "gnuplot.exe on PATH");
    EXPECT_NE(location.placesLookedAt[4].find("gnuplot\\bin\\gnuplot.exe"), std::string::npos)
        << "the installer's folder: " << location.placesLookedAt[3];
}

// Each case that finds a program in the layout or beside the test program also fills the later
// places up to PATH, so it proves precedence as well as discovery. The names become part of the
// test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Places, GnuplotLocationTest,
    testing::Values(LocationCase{"LayoutFirst", "gnuplot.exe", true, true, "layout:gnuplot.exe"},
                    LocationCase{"OlderFrontEnd", "pgnuplot.exe", true, true, "layout:pgnuplot.exe"},
                    LocationCase{"BesideTheInstalledProgram", nullptr, true, true, "beside"},
                    LocationCase{"OnPath", nullptr, false, true, "path"},
                    LocationCase{"Nowhere", nullptr, false, false, ""}),
    [](const testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.name); });

}  // namespace
