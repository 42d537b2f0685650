// The installed simulation program refuses a value that is not a finite
// number in any floating argument of any mode: one line on standard error
// naming the argument, status 2, nothing built and no window.
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace e2e;

constexpr int unusableArgumentStatus = 2;

struct NonFiniteCase {
    std::vector<std::string> arguments;
    std::size_t position;  // of the refused value, counted as argv counts
};

void PrintTo(const NonFiniteCase& c, std::ostream* out)
{
    *out << "mode " << c.arguments[0] << ", argument " << c.position << " \""
         << c.arguments[c.position - 1] << "\"";
}

// Each floating argument of each mode once, the spellings taken in turn.
std::vector<NonFiniteCase> everyFloatArgument()
{
    const std::vector<std::vector<std::string>> lines = {
        {"1", "1000", "3", "5", "0.233333", "0.04998"},
        {"2", "25", "20", "0.39976"},
        {"3", "1000", "6", "5", "0.5", "0.04998"},
        {"4", "1000", "3", "5"},
    };
    const char* const spellings[] = {"nan", "inf", "infinity", "-inf"};
    std::vector<NonFiniteCase> cases;
    std::size_t turn = 0;
    for (const std::vector<std::string>& line : lines) {
        const std::size_t firstFloat = line[0] == "2" ? 1 : 2;
        for (std::size_t i = firstFloat; i < line.size(); ++i) {
            NonFiniteCase c{line, i + 1};
            c.arguments[i] = spellings[turn++ % std::size(spellings)];
            cases.push_back(c);
        }
    }
    return cases;
}

class CommandLineEndToEnd : public testing::TestWithParam<NonFiniteCase> {
protected:
    RuntimeCopy runtime;
};

TEST_P(CommandLineEndToEnd, ANonFiniteValueIsRefusedBeforeAnythingIsBuilt)
{
    const NonFiniteCase& c = GetParam();
    Process sim(runtime.dir(), simulationProgram, c.arguments);
    EXPECT_EQ(sim.waitForExit(30s), unusableArgumentStatus);

    const std::string error = sim.standardError();
    const std::string named = "Molsim_project: argument " + std::to_string(c.position) + " (\"" +
                              c.arguments[c.position - 1] + "\") ";
    EXPECT_EQ(error.rfind(named, 0), 0u) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_EQ(sim.standardOutput(), "") << "modes 1 and 3 print the screen size once built";
    EXPECT_FALSE(windowExists("Molsim_project"));
}

INSTANTIATE_TEST_SUITE_P(EveryFloatArgument, CommandLineEndToEnd,
                         testing::ValuesIn(everyFloatArgument()));

}  // namespace
