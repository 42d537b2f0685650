/*
 * Checks how a command line becomes the ensemble's options, or a refusal. The tests pass an
 * argument list with a program name in front to parseEnsembleOptions, then look at the action
 * before the options it filled in. Options come first, and what follows them is kept as unparsed
 * text in modeArguments. The refused inputs run as one parameterized test over a table of named
 * cases.
 */
#include "EnsembleOptions.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> withProgram(std::vector<std::string> args)
{
    // Takes the place of argv[0]; the tests expect it to be absent from modeArguments.
    args.insert(args.begin(), "molsim-ensemble");
    return args;
}

TEST(EnsembleOptions, DefaultsAndTheDemonstrationsArguments)
{
    const ParsedOptions parsed = parseEnsembleOptions(withProgram({"1", "1000", "3", "5", "0.2", "0.05"}));
    // ASSERT ends the test here on a refusal, so the checks below don't report options that were
    // never filled in.
    ASSERT_EQ(parsed.action, ParsedOptions::Action::Run);
    const EnsembleOptions& o = parsed.options;
    EXPECT_EQ(o.runs, 40u);
    EXPECT_DOUBLE_EQ(o.seconds, 60.0);
    EXPECT_EQ(o.seed, 1u);
    // 0 stands for "not given": an explicit --jobs 0 is refused in the table below, so the two
    // can't be confused.
    EXPECT_EQ(o.jobs, 0u);
    EXPECT_EQ(o.screen.width, 1920u);
    EXPECT_EQ(o.screen.height, 1080u);
    EXPECT_EQ(o.outDir, ".");
    EXPECT_EQ(o.modeArguments, (std::vector<std::string>{"1", "1000", "3", "5", "0.2", "0.05"}));
}

TEST(EnsembleOptions, EveryOptionBeforeTheDemonstration)
{
    const ParsedOptions parsed = parseEnsembleOptions(
        withProgram({"--runs", "7", "--seconds", "2.5", "--seed", "4294967295", "--jobs", "3",
                     "--screen", "1366x768", "--out", "some dir", "2", "5", "20", "0.4"}));
    ASSERT_EQ(parsed.action, ParsedOptions::Action::Run);
    const EnsembleOptions& o = parsed.options;
    EXPECT_EQ(o.runs, 7u);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    // The largest seed that fits 32 bits, 2^32 - 1; the table below has 4294967296, one more,
    // refused.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.jobs, 3u);
    EXPECT_EQ(o.screen.width, 1366u);
    EXPECT_EQ(o.screen.height, 768u);
    EXPECT_EQ(o.outDir, "some dir");
    EXPECT_EQ(o.modeArguments, (std::vector<std::string>{"2", "5", "20", "0.4"}));
}

TEST(EnsembleOptions, DiscsAloneAndThePassageMeasurement)
{
    // --alone takes no value: were it to swallow the next word, --passage would be lost and 500
    // would start the demonstration's arguments.
    const ParsedOptions parsed = parseEnsembleOptions(
        withProgram({"--alone", "--passage", "500", "1", "100", "1", "5", "0.2", "0.05"}));
    ASSERT_EQ(parsed.action, ParsedOptions::Action::Run);
    EXPECT_TRUE(parsed.options.alone);
    EXPECT_EQ(parsed.options.passageLaunches, 500u);
    const ParsedOptions usual = parseEnsembleOptions(withProgram({"1", "100", "1", "5", "0.2", "0.05"}));
    EXPECT_FALSE(usual.options.alone);
    EXPECT_EQ(usual.options.passageLaunches, 0u) << "the ensemble, not the passage";
}

TEST(EnsembleOptions, HelpStopsTheParsing)
{
    // Help needs no demonstration after it, while an empty command line is an error.
    EXPECT_EQ(parseEnsembleOptions(withProgram({"--help"})).action, ParsedOptions::Action::Help);
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> args;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase; a failing case is then shown by its name instead of its raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}


class RefusedOptions : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOptions, AreErrorsWithAOneLineMessage)
{
    const ParsedOptions parsed = parseEnsembleOptions(withProgram(GetParam().args));
    EXPECT_EQ(parsed.action, ParsedOptions::Action::Error);
    EXPECT_FALSE(parsed.error.empty());
    // Matters most for the cases whose own text holds a line break or an escape character, which a
    // message quoting it unchanged would carry along.
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
}

// Has the form of the arguments accepted above, so that a refusal comes from the option put before
// it.
const std::vector<std::string> mode1{"1", "10", "3", "5", "0.2", "0.05"};

// Works on its own copy: {"--runs", "0"} becomes --runs 0 1 10 3 5 0.2 0.05, and mode1 stays as it
// is.
std::vector<std::string> optionThenMode(std::vector<std::string> option)
{
    option.insert(option.end(), mode1.begin(), mode1.end());
    return option;
}

// Each name becomes part of a test's name, so it must be unique here and hold only letters, digits
// and underscores. ValueMissing goes without mode1, whose leading 1 would otherwise be read as the
// number of runs.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedOptions,
    testing::Values(RefusedCase{"NoDemonstration", {}},
                    RefusedCase{"OnlyOptions", {"--runs", "3"}},
                    RefusedCase{"ValueMissing", {"--runs"}},
                    RefusedCase{"UnknownOption", optionThenMode({"--fast", "1"})},
                    RefusedCase{"ControlCharactersInAnOption", optionThenMode({"--\x1b[2J", "1"})},
                    RefusedCase{"NoRuns", optionThenMode({"--runs", "0"})},
                    RefusedCase{"NegativeRuns", optionThenMode({"--runs", "-3"})},
                    RefusedCase{"RunsWithText", optionThenMode({"--runs", "3x"})},
                    RefusedCase{"ZeroSeconds", optionThenMode({"--seconds", "0"})},
                    RefusedCase{"InfiniteSeconds", optionThenMode({"--seconds", "inf"})},
                    RefusedCase{"NotANumberOfSeconds", optionThenMode({"--seconds", "nan"})},
                    RefusedCase{"SeedBeyond32Bits", optionThenMode({"--seed", "4294967296"})},
                    RefusedCase{"NoJobs", optionThenMode({"--jobs", "0"})},
                    RefusedCase{"NoLaunches", optionThenMode({"--passage", "0"})},
                    RefusedCase{"ScreenWithoutHeight", optionThenMode({"--screen", "1920x"})},
                    RefusedCase{"ScreenOfZeroWidth", optionThenMode({"--screen", "0x1080"})},
                    RefusedCase{"ScreenWithoutX", optionThenMode({"--screen", "1920"})},
                    RefusedCase{"EmptyFolder", optionThenMode({"--out", ""})},
                    RefusedCase{"FolderWithALineBreak", optionThenMode({"--out", "a\nb"})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
