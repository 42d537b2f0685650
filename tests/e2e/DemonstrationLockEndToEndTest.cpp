// One demonstration per working folder: a second start while a run goes on
// is refused with status 3 and a message, touching none of the first run's
// files; once the first run has ended, by Back or killed, a new one starts.
#include "E2eSupport.h"

#include "DemonstrationLayout.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using namespace e2e;

const std::vector<std::string> decay{"1", "100", "3", "5", "0.233333", "0.04998"};
const int alreadyRunningStatus = 3;

enum class Ending { Back, Killed };

struct EndingCase {
    const char* name;
    Ending ending;
};

// Names the case in test listings and failures.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class DemonstrationLockEndToEnd : public testing::TestWithParam<EndingCase> {
protected:
    RuntimeCopy runtime;

    std::string statistics() const { return readFile(runtime / "src/animation_part/statistics.dat"); }
    std::size_t recordCount() const
    {
        return readLines(runtime / "src/animation_part/statistics.dat").size();
    }
    bool recordsGrowBeyond(std::size_t count) const
    {
        return waitUntil([&] { return recordCount() > count; }, 60s);
    }
};

TEST_P(DemonstrationLockEndToEnd, ASecondStartIsRefusedUntilTheFirstRunEnds)
{
    Process first(runtime.dir(), simulationProgram, decay);
    ASSERT_TRUE(waitForWindow("Molsim_project", 60s)) << first.standardError();
    ASSERT_TRUE(recordsGrowBeyond(1)) << first.standardError();
    // The refresher has written its script (anew at every refresh, so it can
    // be caught empty for a moment).
    EXPECT_TRUE(waitUntil(
        [&] { return !readFile(runtime / "src/animation_part/gnuscript_mode1.txt").empty(); }, 60s));

    const std::string before = statistics();
    Process second(runtime.dir(), simulationProgram, decay);
    EXPECT_EQ(second.waitForExit(30s), alreadyRunningStatus);
    const std::string message = second.standardError();
    EXPECT_NE(message.find("already running"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
    EXPECT_EQ(second.standardOutput(), "") << "the second run built no demonstration";

    // The first run's records are all there, and more follow.
    const std::string after = statistics();
    EXPECT_EQ(after.substr(0, before.size()), before);
    EXPECT_TRUE(recordsGrowBeyond(readLines(runtime / "src/animation_part/statistics.dat").size()));
    EXPECT_FALSE(first.waitForExit(0ms)) << "the first run goes on";

    if (GetParam().ending == Ending::Back) {
        const WindowLayout layout = layoutOfRun(decay);
        clickButton(layout.backButton, layout.buttonSize);
        EXPECT_EQ(first.waitForExit(30s), 0) << first.standardError();
    } else {
        kill(first.pid(), SIGKILL);
        EXPECT_EQ(first.waitForExit(30s), -SIGKILL);
    }
    ASSERT_TRUE(waitUntil([] { return !windowExists("Molsim_project"); }, 30s));

    // A new run starts afresh and records.
    Process third(runtime.dir(), simulationProgram, decay);
    ASSERT_TRUE(waitForWindow("Molsim_project", 60s)) << third.standardError();
    EXPECT_TRUE(waitUntil([&] { return statistics().substr(0, 2) == "0 "; }, 60s))
        << "the new run empties the statistics and records from time 0";
    EXPECT_TRUE(recordsGrowBeyond(1)) << third.standardError();
    pressKey("Escape");
    EXPECT_EQ(third.waitForExit(30s), 0) << third.standardError();
}

INSTANTIATE_TEST_SUITE_P(
    FirstRunEnding, DemonstrationLockEndToEnd,
    testing::Values(EndingCase{"Back", Ending::Back}, EndingCase{"Killed", Ending::Killed}),
    [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

}  // namespace
