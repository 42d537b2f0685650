// Every demonstration of the table through its whole run structure: several
// seconds of animation with the plot refreshed, Pause, resume, and the window
// closed.
// The sanitizer builds run these: the program must end with status 0 and
// without a single sanitizer report on its standard error.
#include "E2eSupport.h"

#include "DemonstrationLayout.h"
#include "DemonstrationTable.h"

#include <gtest/gtest.h>

namespace {

using namespace e2e;

enum class Closing { Back, Escape };

struct RunCase {
    std::string name;
    std::vector<std::string> arguments;
    fs::path statisticsFile;  // relative to the run-time folder
    fs::path scriptFile;
    Closing closing;
};

// Names the case in test listings and failures.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

// Every demonstration of the table at its defaults, closed alternately by
// Back and by Escape.
std::vector<RunCase> tableRuns()
{
    std::vector<RunCase> runs;
    for (const Demonstration& d : demonstrations)
        runs.push_back({caseName(d), defaultArguments(d), d.statisticsPath, d.scriptPath,
                        rowOf(d) % 2 == 0 ? Closing::Back : Closing::Escape});
    return runs;
}

// What a sanitizer writes when it finds something.
bool hasSanitizerReport(const std::string& text)
{
    for (const char* mark : {"ThreadSanitizer", "AddressSanitizer", "LeakSanitizer",
                             "runtime error:", "SUMMARY:"})
        if (text.find(mark) != std::string::npos)
            return true;
    return false;
}

class RunControlEndToEnd : public testing::TestWithParam<RunCase> {
protected:
    RuntimeCopy runtime;

    // The demonstration's statistics file, appended to or replaced at each
    // counting tick, and its gnuplot script, rewritten at each refresh.
    fs::path statistics() const { return runtime / GetParam().statisticsFile; }
    fs::path script() const { return runtime / GetParam().scriptFile; }

    fs::file_time_type lastRecord() const
    {
        std::error_code ignored;
        return fs::last_write_time(statistics(), ignored);
    }
};

TEST_P(RunControlEndToEnd, RunsPausesResumesAndClosesWithStatusZero)
{
    const RunCase& c = GetParam();
    const WindowLayout layout = layoutOfRun(c.arguments);
    Process sim(runtime.dir(), simulationProgram, c.arguments);
    // Sanitized programs start slowly.
    ASSERT_TRUE(waitForWindow("Molsim_project", generousDeadline)) << sim.standardError();

    // Several seconds of animation: records written, the plot refreshed.
    ASSERT_TRUE(waitForRewrites(statistics(), 6, generousDeadline)) << sim.standardError();
    ASSERT_TRUE(waitForRewrites(script(), 4, generousDeadline));

    ASSERT_TRUE(pauseAndWaitUntilShown(runtime / "paused.png", layout));
    const fs::file_time_type whilePaused = lastRecord();
    ASSERT_TRUE(waitForRewrites(script(), 4, generousDeadline));
    EXPECT_EQ(lastRecord(), whilePaused) << "nothing is recorded while paused";

    clickButton(layout.pauseButton, layout.buttonSize);  // resume
    EXPECT_TRUE(waitForRewrites(statistics(), 3, generousDeadline));

    if (c.closing == Closing::Back)
        clickButton(layout.backButton, layout.buttonSize);
    else
        pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(30s), 0) << sim.standardError();
    EXPECT_FALSE(hasSanitizerReport(sim.standardError())) << sim.standardError();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RunControlEndToEnd, testing::ValuesIn(tableRuns()),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

}  // namespace
