// Every demonstration through its whole run structure: several seconds of
// animation with the plot refreshed, Pause, resume, and the window closed.
// The sanitizer builds run these: the program must end with status 0 and
// without a single sanitizer report on its standard error.
#include "E2eSupport.h"

#include "DemonstrationLayout.h"

#include <gtest/gtest.h>


namespace {

using namespace e2e;

enum class Closing { Back, Escape };

struct RunCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* statisticsFile;
    Closing closing;
};

// Names the case in test listings and failures.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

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

    std::size_t recordCount() const
    {
        return readLines(runtime / "src/animation_part" / GetParam().statisticsFile).size();
    }

    fs::path script() const
    {
        return runtime / ("src/animation_part/gnuscript_mode" + GetParam().arguments[0] + ".txt");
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
    ASSERT_TRUE(waitUntil([&] { return recordCount() >= 12; }, generousDeadline))
        << sim.standardError();
    ASSERT_TRUE(waitForRewrites(script(), 4, generousDeadline));

    ASSERT_TRUE(pauseAndWaitUntilShown(runtime / "paused.png", layout));
    const std::size_t whilePaused = recordCount();
    ASSERT_TRUE(waitForRewrites(script(), 4, generousDeadline));
    EXPECT_EQ(recordCount(), whilePaused) << "nothing is recorded while paused";

    clickButton(layout.pauseButton, layout.buttonSize);  // resume
    EXPECT_TRUE(waitUntil([&] { return recordCount() > whilePaused + 6; }, generousDeadline));

    if (c.closing == Closing::Back)
        clickButton(layout.backButton, layout.buttonSize);
    else
        pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(30s), 0) << sim.standardError();
    EXPECT_FALSE(hasSanitizerReport(sim.standardError())) << sim.standardError();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RunControlEndToEnd,
    testing::Values(
        RunCase{"Decay", {"1", "1000", "3", "5", "0.233333", "0.04998"}, "statistics.dat",
                Closing::Back},
        RunCase{"Telegraph", {"2", "25", "20", "0.39976"}, "statistics_mode2.dat",
                Closing::Escape},
        RunCase{"Arrival", {"3", "1000", "6", "5", "0.5", "0.04998"}, "statistics.dat",
                Closing::Back}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
