// The simulation program's command line: the shared one, and the vessel's
// fractions checked against the largest screen.
#include "SimulationCommandLine.h"

#include "NamedCase.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

CommandLine parse(std::vector<std::string> args)
{
    args.insert(args.begin(), "Molsim_project");
    return parseSimulationCommandLine(args);
}

// Fractions of the screen's height so large that the vessel's walls overflow
// (the fuzzer's finds) are refused, naming the fraction; large but finite
// vessels still run.
struct VesselSizeCase {
    const char* name;
    std::vector<std::string> args;
    std::string error;  // empty: the run goes ahead
};

void PrintTo(const VesselSizeCase& c, std::ostream* out) { *out << c.name; }

// A command line of a table below, refused with its message or run.
class SimulationCommandLineRefusal : public testing::TestWithParam<VesselSizeCase> {};

TEST_P(SimulationCommandLineRefusal, RefusesWithItsMessageOrRuns)
{
    const CommandLine cl = parse(GetParam().args);
    if (GetParam().error.empty()) {
        EXPECT_EQ(cl.action, Action::Run) << cl.error;
    } else {
        ASSERT_EQ(cl.action, Action::Error);
        EXPECT_EQ(cl.error, GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    VesselSize, SimulationCommandLineRefusal,
    testing::Values(
        VesselSizeCase{"hole of 1e38 heights, mode 3", {"3", "30", "2", "94", "37", "1e38"},
                       "argument 6 (\"1e38\") makes the vessel too large for any screen"},
        VesselSizeCase{"hole of the largest float, mode 1",
                       {"1", "3", "1.11", "300", "3", "3.4e38"},
                       "argument 6 (\"3.4e38\") makes the vessel too large for any screen"},
        VesselSizeCase{"negative hole of 1e38 heights", {"1", "3", "1", "5", "0.2", "-1e38"},
                       "argument 6 (\"-1e38\") makes the vessel too large for any screen"},
        VesselSizeCase{"small volume of 1e38 heights", {"1", "3", "1", "5", "1e38", "0.04"},
                       "argument 5 (\"1e38\") makes the vessel too large for any screen"},
        VesselSizeCase{"small volume and hole of a million heights",
                       {"3", "3", "1", "5", "1e6", "1e6"}, ""},
        VesselSizeCase{"small volume larger than the screen", {"1", "3", "1", "5", "37", "0.04"},
                       ""}),
    caseName<VesselSizeCase>);

// The speed demonstration's discs fill the whole vessel: a radius at which
// they cannot start apart even on the largest screen (16384 pixels high,
// where 1000 discs may have a radius up to 162) is refused, naming it.
INSTANTIATE_TEST_SUITE_P(
    StartApart, SimulationCommandLineRefusal,
    testing::Values(
        VesselSizeCase{"radius 163 for 1000 discs", {"4", "1000", "163", "5"},
                       "argument 3 (\"163\") leaves the discs no room to start apart on any "
                       "screen"},
        VesselSizeCase{"radius 162 for 1000 discs", {"4", "1000", "162", "5"}, ""},
        VesselSizeCase{"a hundred million discs of radius 1", {"4", "100000000", "1", "5"},
                       "argument 3 (\"1\") leaves the discs no room to start apart on any "
                       "screen"},
        VesselSizeCase{"the decay's discs start in the small volume", {"1", "1000", "163", "5", "0.2", "0.05"},
                       ""},
        VesselSizeCase{"no discs", {"4", "0", "1e30", "5"}, ""},
        // The number fluctuations' discs fill the whole vessel too, whose small
        // volume is their argument: up to 164.6 with a small volume of 0.15,
        // 153.3 with 0.6.
        VesselSizeCase{"fluctuations: radius 165 for 1000 discs", {"5", "1000", "165", "5", "0.15", "0.1"},
                       "argument 3 (\"165\") leaves the discs no room to start apart on any "
                       "screen"},
        VesselSizeCase{"fluctuations: radius 164 for 1000 discs", {"5", "1000", "164", "5", "0.15", "0.1"}, ""},
        VesselSizeCase{"fluctuations: radius 154 in a larger small volume",
                       {"5", "1000", "154", "5", "0.6", "0.1"},
                       "argument 3 (\"154\") leaves the discs no room to start apart on any "
                       "screen"},
        VesselSizeCase{"fluctuations: a small volume that makes no vessel is named first",
                       {"5", "1000", "1e30", "5", "1e38", "0.1"},
                       "argument 5 (\"1e38\") makes the vessel too large for any screen"}),
    caseName<VesselSizeCase>);

TEST(SimulationCommandLine, TheTelegraphHasNoVesselToCheck)
{
    const CommandLine cl = parse({"2", "25", "20", "3.4e38"});
    EXPECT_EQ(cl.action, Action::Run) << cl.error;
}

}  // namespace
