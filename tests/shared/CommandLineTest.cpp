/*
 * Checks how parseCommandLine turns the program's arguments into an action, a mode, converted
 * values and an error text. A table of argument lists fixes which lines run, which end quietly and
 * which are errors. A generated set then puts non-finite spellings in the place of each floating
 * value of each mode. The remaining tests look at the converted values and at the exact form of
 * the message. They all go through parse, which puts a program name in front, so the first string
 * of a test's list is argument 1.
 */
#include "CommandLine.h"

#include "NamedCase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Action = CommandLine::Action;

// Takes the list by value, since the insertion changes it. With the name at index 0, positions in
// error messages count as argv does: in {"1", "1000", "3", "fast"} the word "fast" is argument 4.
CommandLine parse(std::vector<std::string> args)
{
    args.insert(args.begin(), "Molsim_project");
    return parseCommandLine(args);
}

// The mode is compared only when the expected action is Run; the 0 in other rows is a filler.
struct ActionCase {
    const char* name;
    std::vector<std::string> args;
    Action expected;
    int mode;
};

// Names the case in test listings and failures.
void PrintTo(const ActionCase& c, std::ostream* out) { *out << c.name; }

class CommandLineActions : public testing::TestWithParam<ActionCase> {};

// The mode is left unchecked for a line that does not run, as nothing here fixes its value then.
TEST_P(CommandLineActions, DecideBetweenQuietExitErrorAndRun)
{
    const ActionCase& c = GetParam();
    const CommandLine cl = parse(c.args);
    EXPECT_EQ(cl.action, c.expected) << c.name;
    if (c.expected == Action::Run) {
        EXPECT_EQ(cl.mode, c.mode) << c.name;
    }
    // Works in both directions: an Error must carry a text, and a Run or QuietExit must carry
    // none.
    EXPECT_EQ(cl.error.empty(), c.expected != Action::Error) << c.name << ": " << cl.error;
}

// A known mode with the wrong number of values, or an unknown mode, ends quietly; the right number
// with an unusable value is an Error. The mode is converted, not compared as text, so "01" and "
// 3" run. The count 3000000000 would fit 32 unsigned bits but exceeds 2147483647 and is refused.
// Mode 2 demands a finite radius above 0, while a hole of 0 or a gas count of 0 runs. gtest allows
// only letters, digits and underscores in test names, so the blanks in these names must not reach
// it.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineActions,
    testing::Values(
        ActionCase{"no arguments", {}, Action::QuietExit, 0},
        ActionCase{"mode 1 with five values", {"1", "1000", "3", "5", "0.233333", "0.04998"},
                   Action::Run, 1},
        ActionCase{"mode 1 with four values", {"1", "1000", "3", "5", "0.233333"},
                   Action::QuietExit, 0},
        ActionCase{"mode 1 with six values", {"1", "1000", "3", "5", "0.2", "0.04", "7"},
                   Action::QuietExit, 0},
        ActionCase{"mode 2 with three values", {"2", "25", "20", "0.39976"}, Action::Run, 2},
        ActionCase{"mode 2 with five values", {"2", "1000", "3", "5", "0.2", "0.04"},
                   Action::QuietExit, 0},
        ActionCase{"mode 3 with five values", {"3", "1000", "6", "5", "0.5", "0.04998"},
                   Action::Run, 3},
        ActionCase{"mode 4 with three values", {"4", "1000", "3", "5"}, Action::Run, 4},
        ActionCase{"mode 4 with five values", {"4", "1000", "3", "5", "0.2", "0.04"},
                   Action::QuietExit, 0},
        ActionCase{"mode 4 with a negative count", {"4", "-1", "3", "5"}, Action::Error, 0},
        ActionCase{"mode 5 with five values", {"5", "500", "2", "5", "0.15", "0.1"}, Action::Run,
                   5},
        ActionCase{"mode 5 with three values", {"5", "1000", "3", "5"}, Action::QuietExit, 0},
        ActionCase{"mode 5 with a negative count", {"5", "-1", "2", "5", "0.15", "0.1"},
                   Action::Error, 0},
        ActionCase{"mode 6", {"6", "1000", "3", "5"}, Action::QuietExit, 0},
        ActionCase{"mode 0", {"0", "25", "20", "0.4"}, Action::QuietExit, 0},
        ActionCase{"mode written 01", {"01", "1000", "3", "5", "0.2", "0.04"}, Action::Run, 1},
        ActionCase{"mode after a blank", {" 3", "1000", "3", "5", "0.2", "0.04"}, Action::Run,
                   3},
        ActionCase{"mode 1 alone", {"1"}, Action::QuietExit, 0},
        ActionCase{"mode not a number", {"one", "1000", "3", "5", "0.2", "0.04"}, Action::Error,
                   0},
        ActionCase{"mode out of range", {"99999999999", "25", "20", "0.4"}, Action::Error, 0},
        ActionCase{"count not a number", {"1", "many", "3", "5", "0.2", "0.04"}, Action::Error,
                   0},
        ActionCase{"count out of range", {"1", "3000000000", "3", "5", "0.2", "0.04"},
                   Action::Error, 0},
        ActionCase{"negative count", {"3", "-5", "3", "5", "0.2", "0.04"}, Action::Error, 0},
        ActionCase{"radius not a number", {"1", "1000", "r", "5", "0.2", "0.04"}, Action::Error,
                   0},
        ActionCase{"hole out of range", {"1", "1000", "3", "5", "0.2", "1e99"}, Action::Error,
                   0},
        ActionCase{"empty argument", {"2", "25", "", "0.4"}, Action::Error, 0},
        ActionCase{"mode 2 radius 0", {"2", "0", "20", "0.4"}, Action::Error, 0},
        ActionCase{"mode 2 negative radius", {"2", "-3", "20", "0.4"}, Action::Error, 0},
        ActionCase{"mode 2 infinite radius", {"2", "inf", "20", "0.4"}, Action::Error, 0},
        ActionCase{"mode 2 radius not a number value", {"2", "nan", "20", "0.4"}, Action::Error,
                   0},
        ActionCase{"mode 2 hole 0", {"2", "25", "20", "0"}, Action::Run, 2},
        ActionCase{"count 0", {"1", "0", "3", "5", "0.2", "0.04"}, Action::Run, 1}),
    caseName<ActionCase>);

// Every floating value of every mode, written as each spelling of a value
// that is not a finite number that std::stof reads.
struct NonFiniteCase {
    std::vector<std::string> args;
    // The program name is not in args, so the value itself is args[position - 1].
    std::size_t position;  // of the non-finite value, counted as argv counts
};

// Has to stay in the namespace of NonFiniteCase: gtest finds it by argument-dependent lookup and
// would otherwise print the object's bytes.
void PrintTo(const NonFiniteCase& c, std::ostream* out)
{
    *out << "argument " << c.position << " \"" << c.args[c.position - 1] << "\" in mode "
         << c.args[0];
}

// Builds one case for each pairing of a floating argument with a spelling. The lines hold 4, 3, 4,
// 2 and 4 floating values, so 17 places times 10 spellings give 170 cases. A new mode needs a
// valid line here, as only the replaced value may be the cause of the refusal.
std::vector<NonFiniteCase> nonFiniteCases()
{
    const std::vector<std::vector<std::string>> lines = {
        {"1", "1000", "3", "5", "0.233333", "0.04998"},
        {"2", "25", "20", "0.39976"},
        {"3", "1000", "6", "5", "0.5", "0.04998"},
        {"4", "1000", "3", "5"},
        {"5", "500", "2", "5", "0.15", "0.1"},
    };
    // std::stof ignores case, skips leading blanks and stops at the first character it cannot use,
    // so "nan1" reads as nan and "infx" as inf.
    const char* const spellings[] = {"nan", "inf", "infinity", "-inf", "NAN", "-nan(0x7)",
                                     "Infinity", " +INF", "nan1", "infx"};
    std::vector<NonFiniteCase> cases;
    for (const std::vector<std::string>& line : lines) {
        // Mode 2 has no particle count, so its floating values begin right after the mode. The
        // count is skipped because it is read as a whole number.
        const std::size_t firstFloat = line[0] == "2" ? 1 : 2;  // after the mode and a count
        for (std::size_t i = firstFloat; i < line.size(); ++i)
            for (const char* spelling : spellings) {
                // Starts from a fresh copy of the valid line, so exactly one value is bad. Index i
                // in the line is argument i + 1, because argv[0] is the program.
                NonFiniteCase c{line, i + 1};
                c.args[i] = spelling;
                cases.push_back(c);
            }
    }
    return cases;
}

class NonFiniteValues : public testing::TestWithParam<NonFiniteCase> {};

TEST_P(NonFiniteValues, AreRefusedNamingTheArgument)
{
    const NonFiniteCase& c = GetParam();
    const CommandLine cl = parse(c.args);
    ASSERT_EQ(cl.action, Action::Error);
    // The spellings hold printable characters only, so the message quotes them unchanged; control
    // characters would appear as codes.
    const std::string named = "argument " + std::to_string(c.position) + " (\"" +
                              c.args[c.position - 1] + "\") ";
    // rfind with start 0 can match only at the very beginning, so this demands that the message
    // starts with the argument's name.
    EXPECT_EQ(cl.error.rfind(named, 0), 0u) << cl.error;
    EXPECT_EQ(cl.error.find('\n'), std::string::npos) << cl.error;
}

// No name generator is given, so gtest numbers the cases from 0 and PrintTo tells what each one
// is. Case 57, for instance, is argument 3 of mode 2 written " +INF": 40 cases of mode 1, 10 of
// the first value of mode 2, then the eighth spelling.
INSTANTIATE_TEST_SUITE_P(EveryFloatArgument, NonFiniteValues,
                         testing::ValuesIn(nonFiniteCases()));

// 3.4e38 lies just below the largest float, about 3.4028e38, whereas the 1e99 of the table lies
// beyond it and is an error.
TEST(CommandLine, TheLargestFiniteValuesStillRun)
{
    // A radius and a speed are refused only when they are not finite numbers:
    // the largest floats make a strange run, which the program still runs.
    // (Fractions that large leave no vessel: see SimulationCommandLineTest.)
    const CommandLine gas = parse({"1", "10", "3.4e38", "-3.4e38", "0.233333", "-0.04998"});
    ASSERT_EQ(gas.action, Action::Run) << gas.error;
    EXPECT_EQ(gas.values.particleRadius, 3.4e38f);
    const CommandLine telegraph = parse({"2", "3.4e38", "3.4e38", "-3.4e38"});
    EXPECT_EQ(telegraph.action, Action::Run) << telegraph.error;
}

// The five values all differ, so two swapped fields would show. Exact comparison works because the
// text and the literal round to the same float.
TEST(CommandLine, ConvertsTheGasValuesInOrder)
{
    const CommandLine cl = parse({"1", "1000", "3", "5", "0.233333", "0.04998"});
    EXPECT_EQ(cl.values.particleCount, 1000u);
    EXPECT_EQ(cl.values.particleRadius, 3.0f);
    EXPECT_EQ(cl.values.speed, 5.0f);
    EXPECT_EQ(cl.values.smallVolumeFraction, 0.233333f);
    EXPECT_EQ(cl.values.holeFraction, 0.04998f);
}

// The third value of mode 2 goes to holeFraction, where a gas line has smallVolumeFraction as its
// third floating value.
TEST(CommandLine, ConvertsTheTelegraphValuesInOrder)
{
    const CommandLine cl = parse({"2", "25", "20", "0.39976"});
    EXPECT_EQ(cl.values.particleRadius, 25.0f);
    EXPECT_EQ(cl.values.speed, 20.0f);
    EXPECT_EQ(cl.values.holeFraction, 0.39976f);
}

// Text after a number is dropped: "10.7" read as a whole number stops at the point and gives 10,
// and " 12abc" gives 12. Only an argument that does not begin with a number, such as "many", is an
// error.
TEST(CommandLine, TakesTheLongestValidPrefix)
{
    const CommandLine cl = parse({"3", "10.7", " 12abc", "2.5e0x", "0.3x", "  .5"});
    ASSERT_EQ(cl.action, Action::Run);
    EXPECT_EQ(cl.values.particleCount, 10u);
    EXPECT_EQ(cl.values.particleRadius, 12.0f);
    EXPECT_EQ(cl.values.speed, 2.5f);
    EXPECT_EQ(cl.values.smallVolumeFraction, 0.3f);
    EXPECT_EQ(cl.values.holeFraction, 0.5f);
}

TEST(CommandLine, TheErrorNamesTheArgument)
{
    const CommandLine cl = parse({"1", "1000", "3", "fast", "0.2", "0.04"});
    ASSERT_EQ(cl.action, Action::Error);
    EXPECT_NE(cl.error.find("argument 4"), std::string::npos) << cl.error;
    EXPECT_NE(cl.error.find("\"fast\""), std::string::npos) << cl.error;
    EXPECT_EQ(cl.error.find('\n'), std::string::npos) << "one line";
}

// The doubled backslashes in the expected text stand for a real backslash, so a line break must
// come out as the four characters \x0a. Printable characters, such as the "[2J" after the escape,
// stay as they are.
TEST(CommandLine, TheErrorShowsControlCharactersOfTheArgumentAsCodes)
{
    // A line break or an escape sequence in an argument would break the
    // message over lines or drive the terminal.
    const CommandLine cl = parse({"2", "r\n\x1b[2J\x7f", "20", "0.4"});
    ASSERT_EQ(cl.action, Action::Error);
    EXPECT_EQ(cl.error, "argument 2 (\"r\\x0a\\x1b[2J\\x7f\") is not a number");
}

// This holds for the gas line of mode 1: its radius of -2 passes, while the table has mode 2
// refuse -3.
TEST(CommandLine, ValuesTheLauncherNeverSendsStillRun)
{
    // Only unusable arguments are refused; ranges are not checked.
    const CommandLine cl = parse({"1", "5", "-2", "-1", "2", "3"});
    EXPECT_EQ(cl.action, Action::Run);
}

}  // namespace
