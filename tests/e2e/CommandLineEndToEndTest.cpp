// The installed simulation program refuses a value that is not a finite
// number in any floating argument of any mode: one line on standard error
// naming the argument, status 2, nothing built and no window.
#include "DemonstrationTable.h"
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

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

// The command line of a demonstration at its defaults, without the program.
std::vector<std::string> defaultLine(const Demonstration& d)
{
    std::vector<std::string> line{std::to_string(d.number)};
    for (std::size_t i = 0; i < d.argumentCount; ++i) {
        std::ostringstream value;
        value << d.arguments[i].defaultValue;
        line.push_back(value.str());
    }
    return line;
}

// Each floating argument (all but the count) of each demonstration of the
// table once, the spellings taken in turn.
std::vector<NonFiniteCase> everyFloatArgument()
{
    const char* const spellings[] = {"nan", "inf", "infinity", "-inf"};
    std::vector<NonFiniteCase> cases;
    std::size_t turn = 0;
    for (const Demonstration& d : demonstrations) {
        const std::vector<std::string> line = defaultLine(d);
        for (std::size_t i = 0; i < d.argumentCount; ++i) {
            if (d.arguments[i].parameter == Parameter::Count)
                continue;
            NonFiniteCase c{line, i + 2};
            c.arguments[i + 1] = spellings[turn++ % std::size(spellings)];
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
