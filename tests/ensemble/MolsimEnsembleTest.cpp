// The runner as a user starts it: options, a demonstration, the table on
// standard output and the files in the output folder.
#include "ReadFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// The ensemble program of this build (defined by the build).
extern const char molsimEnsembleProgram[];

namespace {

namespace fs = std::filesystem;

// The status stays -1 unless the program ended by its own exit, so a crash equals neither the 0
// nor the 2 the tests expect.
struct Finished {
    int status = -1;
    std::string out, err;
};

// Each test gets a fresh folder that is removed afterwards with all it holds. The process id in
// its name keeps test processes running at the same time out of each other's files.
class Runner : public testing::Test {
protected:
    const fs::path dir = fs::temp_directory_path() / ("molsim-ensemble-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program with standard output and error in files (so standard
    // error is not a terminal) and waits for it.
    Finished run(const std::vector<std::string>& args)
    {
        // Every run reopens these two files for writing and so replaces the texts of the run
        // before; they are read back before run returns.
        const fs::path out = dir / "stdout", err = dir / "stderr";
        const pid_t child = fork();
        if (child == 0) {
            // Only the child redirects its streams, so the test's own output is untouched. It
            // leaves by _exit, which skips the exit handlers and buffers copied from the test
            // process.
            if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
                _exit(127);
            // execv takes pointers to non-const characters, hence the casts. The pointers refer to
            // the strings in args, which outlive the call, and the list must end in a null
            // pointer.
            std::vector<char*> argv{const_cast<char*>(molsimEnsembleProgram)};
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            // execv returns only when it fails, so the next line is reached only if the program
            // could not be started.
            execv(molsimEnsembleProgram, argv.data());
            _exit(127);
        }
        int status = 0;
        // The output files are complete only once the child has ended, so the wait must come
        // before they are read.
        waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
    }
};

// Counts newline characters, so a last line without one is left out.
std::size_t lineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(Runner, DecayTableCsvAndPicture)
{
    const fs::path out = dir / "decay";
    const Finished f = run({"--runs", "3", "--seconds", "6", "--seed", "9", "--out", out.string(),
                            "1", "100", "1", "5", "0.233333", "0.1"});
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_EQ(f.err, "") << "no progress bar when standard error is not a terminal";
    for (const char* line : {"decay constant as the window fits it", "runs never deviate",
                             "least-squares rate of the ensemble mean", "kinetic theory",
                             "mean free path", "The flow through the hole", "passing width",
                             "equilibrium count", "mean square speed"})
        EXPECT_NE(f.out.find(line), std::string::npos) << line << "\n" << f.out;
    const std::string csv = readFile(out / "ensemble.csv");
    // Searching backwards from position 0 can match only at the start, which makes this a test of
    // the prefix.
    EXPECT_EQ(csv.rfind("time_s,mean,sd,min,max,theory,small_v2,small_v2_theory\n", 0), 0u);
    // Six seconds hold nine intervals of 2/3 s, so ten ticks with both ends, after one header
    // line.
    EXPECT_EQ(lineCount(csv), 1u + 10u) << "a tick every 2/3 s from 0 to 6 s";
    EXPECT_TRUE(isPng(out / "ensemble.png"));
}

TEST_F(Runner, DiscsAloneAndThePassageOfSingleDiscs)
{
    const std::vector<std::string> decay{"1", "100", "1", "5", "0.233333", "0.1"};
    std::vector<std::string> alone{"--alone", "--runs", "2", "--seconds", "2", "--out",
                                   (dir / "alone").string()};
    alone.insert(alone.end(), decay.begin(), decay.end());
    const Finished a = run(alone);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_NE(a.out.find("discs alone"), std::string::npos) << a.out;

    std::vector<std::string> passage{"--passage", "300"};
    passage.insert(passage.end(), decay.begin(), decay.end());
    const Finished p = run(passage);
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_NE(p.out.find("Passing width of the hole"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("relaxed (Maxwell): measured"), std::string::npos) << p.out;
}

TEST_F(Runner, TheSameSeedGivesTheSameNumbers)
{
    const std::vector<std::string> arrival{"3", "200", "2", "5", "0.233333", "0.1"};
    // The two runs differ in their folder and in the number of jobs, 1 for "a" and 2 for "b", so
    // the numbers may not depend on how the runs are shared out.
    auto args = [&](const fs::path& out) {
        std::vector<std::string> a{"--runs", "4", "--seconds", "7", "--seed", "21", "--jobs"};
        a.push_back(out.filename() == "a" ? "1" : "2");
        a.insert(a.end(), {"--out", out.string()});
        a.insert(a.end(), arrival.begin(), arrival.end());
        return a;
    };
    ASSERT_EQ(run(args(dir / "a")).status, 0);
    ASSERT_EQ(run(args(dir / "b")).status, 0);
    const std::string first = readFile(dir / "a" / "ensemble.csv");
    // Two empty texts would also compare equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, readFile(dir / "b" / "ensemble.csv"));
}

TEST_F(Runner, TelegraphDwellTimesAndTheirHistogram)
{
    const fs::path out = dir / "telegraph";
    const Finished f = run({"--runs", "2", "--seconds", "60", "--out", out.string(), "2", "10",
                            "10", "0.4"});
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_NE(f.out.find("dwell time on the left"), std::string::npos) << f.out;
    EXPECT_NE(f.out.find("kinetic theory 1/nu"), std::string::npos) << f.out;
    EXPECT_EQ(readFile(out / "ensemble.csv").rfind("time_s,mean,sd", 0), 0u);
    EXPECT_EQ(readFile(out / "dwell.csv").rfind("from_s,to_s,left,right,expected\n", 0), 0u);
    EXPECT_TRUE(isPng(out / "dwell.png"));
}

// Too few discs for the agreement test: the runner says so, as the window
// does, instead of a time.
TEST_F(Runner, TooFewDiscsForTheAgreementTest)
{
    // Having 20 discs is no error: the run still ends with status 0 and prints the notice on
    // standard output.
    const Finished f = run({"--runs", "2", "--seconds", "2", "--out", (dir / "few").string(), "4",
                            "20", "3", "5"});
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_NE(f.out.find("too few discs to test (the window says so; 135 or more needed)"),
              std::string::npos)
        << f.out;
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits;
// the message need only occur somewhere in standard error.
struct RefusedCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase.
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}


// Runner already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RefusedRunner : public Runner, public testing::WithParamInterface<RefusedCase> {};

// A program that could not be started ends with 127, so it cannot pass for a refusal.
TEST_P(RefusedRunner, EndsWithStatus2AndSaysWhy)
{
    const Finished f = run(GetParam().args);
    EXPECT_EQ(f.status, 2);
    EXPECT_NE(f.err.find(GetParam().message), std::string::npos) << f.err;
    EXPECT_EQ(f.out, "");
}

// Mode 4 is refused here with five values after it, while TooFewDiscsForTheAgreementTest runs it
// with three.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRunner,
    testing::Values(
        RefusedCase{"NoArguments", {}, "usage:"},
        RefusedCase{"BadOption", {"--runs", "none", "1", "10", "1", "5", "0.2", "0.1"}, "--runs"},
        RefusedCase{"WrongArgumentCount", {"1", "10", "1", "5"}, "not those of a mode"},
        RefusedCase{"UnknownMode", {"4", "10", "1", "5", "0.2", "0.1"}, "not those of a mode"},
        RefusedCase{"UnusableDemonstrationArgument", {"1", "-10", "1", "5", "0.2", "0.1"},
                    "negative particle count"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
