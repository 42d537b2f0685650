// Every input of the committed fuzz corpus, run through the parser and the
// start of the run in every build: each result keeps the properties the
// fuzzer checks.
#include "CommandLineProperties.h"
#include "RunStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

// The committed corpus of the fuzzer (defined by the build).
extern const char fuzzCorpusDir[];

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const fs::path& file)
{
    // Binary mode and istreambuf_iterator keep whitespace, line ends and NUL bytes as they are in
    // the file. A file that does not open gives an empty vector, the same as an empty input.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> corpusFiles()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fuzzCorpusDir))
        files.push_back(entry.path());
    // directory_iterator lists in no specified order; sorting makes failures come in the same
    // order from one machine to the next.
    std::sort(files.begin(), files.end());
    return files;
}

// Takes a std::string and passes its size on, so NUL bytes inside it reach the splitter instead of
// ending the input.
CommandLine parseBytes(const std::string& bytes)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return parseSimulationCommandLine(fuzz::argumentsFromBytes(data, bytes.size()));
}

TEST(CommandLineCorpus, EveryInputGivesAQuietExitAnErrorOrAUsableRun)
{
    const std::vector<fs::path> files = corpusFiles();
    // An empty directory would pass the loop below without checking anything, hence the floor of
    // 20 files.
    ASSERT_GE(files.size(), 20u) << "the corpus in " << fuzzCorpusDir << " is missing";
    for (const fs::path& file : files) {
        const std::vector<std::uint8_t> bytes = bytesOf(file);
        const std::vector<std::string> arguments = fuzz::argumentsFromBytes(bytes.data(), bytes.size());
        const CommandLine result = parseSimulationCommandLine(arguments);
        EXPECT_EQ(fuzz::brokenProperty(arguments, result), "") << file.filename();
    }
}

TEST(CommandLineCorpus, EveryRunItAsksForStartsSafely)
{
    std::size_t runs = 0;
    for (const fs::path& file : corpusFiles()) {
        const std::vector<std::uint8_t> bytes = bytesOf(file);
        const CommandLine result =
            parseSimulationCommandLine(fuzz::argumentsFromBytes(bytes.data(), bytes.size()));
        // brokenRunStart returns "" for a result that is no run, so only this count shows that
        // starts were really stepped.
        runs += result.action == CommandLine::Action::Run ? 1 : 0;
        EXPECT_EQ(fuzz::brokenRunStart(result), "") << file.filename();
    }
    EXPECT_GE(runs, 10u) << "the corpus must start runs of every mode";
}

TEST(CommandLineCorpus, InputsSplitIntoArgumentsAtNulBytes)
{
    using namespace std::string_literals;
    // The s suffix keeps the NULs in the string's length. Each piece is a literal of its own
    // because "2\025" would be read as the octal escape \025. Four pieces and the program's name
    // make the 5 arguments of mode 2; the next line has 4 and so exits quietly.
    EXPECT_EQ(parseBytes("2\0"s "25\0"s "20\0"s "0.39976"s).action, CommandLine::Action::Run);
    EXPECT_EQ(parseBytes("2\0"s "25\0"s "20"s).action, CommandLine::Action::QuietExit);
    EXPECT_EQ(parseBytes("").action, CommandLine::Action::QuietExit);
    const std::string empty = "\0"s;  // two empty arguments: the mode is not a number
    EXPECT_EQ(parseBytes(empty).action, CommandLine::Action::Error);
}

// The properties themselves catch the faults they are there for.
struct FaultCase {
    const char* name;
    std::vector<std::string> arguments;
    CommandLine result;
};

// Names the case in test listings and failures.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

CommandLine resultOf(CommandLine::Action action, int mode, std::string error = "")
{
    CommandLine result;
    result.action = action;
    result.mode = mode;
    result.error = std::move(error);
    return result;
}

class BrokenProperties : public testing::TestWithParam<FaultCase> {};

TEST_P(BrokenProperties, AreFound)
{
    const FaultCase& c = GetParam();
    // Any non-empty text passes, so a row should hold a single fault: a second one could hide that
    // the first is no longer found.
    EXPECT_NE(fuzz::brokenProperty(c.arguments, c.result), "") << c.name;
}

CommandLine negativeCountWidened()
{
    CommandLine result = resultOf(CommandLine::Action::Run, 1);
    // -5 wraps round to 2^64 - 5 where std::size_t has 64 bits, far above the INT_MAX limit.
    result.values.particleCount = static_cast<std::size_t>(-5);
    return result;
}

CommandLine telegraphWithRadius(float radius)
{
    CommandLine result = resultOf(CommandLine::Action::Run, 2);
    result.values.particleRadius = radius;
    return result;
}

// Complete lines of 7 and 5 arguments for modes 1 and 2: the count must fit before brokenProperty
// looks at a run's values.
const std::vector<std::string> gasLine{"Molsim_project", "1", "1000", "3", "5", "0.2", "0.04"};
const std::vector<std::string> telegraphLine{"Molsim_project", "2", "25", "20", "0.4"};

// The last position in telegraphLine is 4, so a message on argument 5 names none. The two-line
// message names a valid position and fails by its newline alone.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenProperties,
    testing::Values(
        FaultCase{"quiet exit for a complete mode 1 line", gasLine,
                  resultOf(CommandLine::Action::QuietExit, 1)},
        FaultCase{"error without a message", gasLine, resultOf(CommandLine::Action::Error, 1)},
        FaultCase{"message of two lines", gasLine,
                  resultOf(CommandLine::Action::Error, 1, "argument 2 (\"1\n2\") is not a number")},
        FaultCase{"message naming no argument", gasLine,
                  resultOf(CommandLine::Action::Error, 1, "bad input")},
        FaultCase{"message naming an argument beyond the list", telegraphLine,
                  resultOf(CommandLine::Action::Error, 2, "argument 5 (\"x\") is not a number")},
        FaultCase{"run with the wrong argument count", telegraphLine,
                  resultOf(CommandLine::Action::Run, 1)},
        FaultCase{"negative count widened", gasLine, negativeCountWidened()},
        FaultCase{"telegraph radius 0", telegraphLine, telegraphWithRadius(0.0f)},
        FaultCase{"telegraph radius not a number", telegraphLine,
                  telegraphWithRadius(std::nanf(""))}),
    [](const testing::TestParamInfo<FaultCase>& info) {
        // GoogleTest wants names of letters, digits and underscores that differ from one another:
        // "telegraph radius 0" becomes telegraph_radius_0. The cast is there because isalnum is
        // undefined for negative char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

}  // namespace
