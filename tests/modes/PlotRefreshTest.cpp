// The plot refresher (RunControl::refreshPlot) pass by pass, with a gnuplot
// in its place that "draws" the inputs it finds at its start: a picture of
// one pixel whose red is the script's letter and whose green is the
// statistics' letter. Each case gives the passes' inputs and what the
// refresher must do: start gnuplot exactly when the script or the
// statistics differ from those of the last start, and show after every pass
// the picture that starting gnuplot at every pass would show (each picture
// one pass after its start; nothing changes while paused). The texture
// needs an X display (run through on_xvfb.sh) of any size.
#include "RunControl.h"

#include "PlotScript.h"
#include "RunFolder.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using StartResult = GnuplotProcess::StartResult;

const std::string scriptPath = "script.txt";
const std::string statisticsPath = "statistics.dat";
constexpr char missingFile = '_';  // as a statistics letter: no file at all
constexpr char emptyFile = '0';    // an empty file
// A script gnuplot rejects: it ends with 1 and leaves the picture empty, at
// every start on it.
constexpr char rejectedScript = 'x';

// How the gnuplot started at a pass behaves.
enum class Run {
    Quick,     // ends before the next pass with its picture whole
    Slow,      // still runs at the next pass, ends before the one after
    Killed,    // ended by a signal: -1, the picture cut short
    Missing,   // the program cannot be started
};

// One pass: its inputs (script letter, statistics letter), whether the
// window is paused, how a gnuplot it starts behaves, and whether something
// else than gnuplot writes the picture before it.
struct Pass {
    std::string inputs;
    bool paused = false;
    Run run = Run::Quick;
    bool foreignPicture = false;
};

// "ab", "ab paused", "ab slow", "ab killed", "ab missing", "ab foreign".
Pass pass(const std::string& text)
{
    std::istringstream words(text);
    Pass p;
    words >> p.inputs;
    for (std::string word; words >> word;) {
        p.paused |= word == "paused";
        p.foreignPicture |= word == "foreign";
        if (word == "slow")
            p.run = Run::Slow;
        if (word == "killed")
            p.run = Run::Killed;
        if (word == "missing")
            p.run = Run::Missing;
    }
    return p;
}

void writePicture(sf::Color colour)
{
    sf::Image picture;
    picture.create(1, 1, colour);
    picture.saveToFile(plotImagePath);
}
const sf::Color blank = sf::Color::White;

// What a picture shows: the inputs it was drawn from, "-" for the blank
// one, "?" for anything else, "" for none.
std::string shownBy(const sf::Texture& texture)
{
    if (texture.getSize().x == 0)
        return "";
    const sf::Color c = texture.copyToImage().getPixel(0, 0);
    if (c == blank)
        return "-";
    if (c.b != 0)
        return "?";
    return {static_cast<char>(c.r), static_cast<char>(c.g)};
}

std::string fileLetter(const std::string& path)
{
    if (!fs::exists(path))
        return std::string(1, missingFile);
    const std::string text = readFile(path);
    return text.empty() ? std::string(1, emptyFile) : text;
}

// In gnuplot's place: starts when the refresher asks, "draws" the inputs on
// disk at its start, and ends when the passes say.
struct FakeGnuplot {
    Run nextRun = Run::Quick;  // how the next start behaves, set by each pass
    bool running = false;
    int passesLeft = 0;  // passes still to begin before it ends
    Run run = Run::Quick;
    std::string drawing;
    std::optional<int> status;
    char lastCall = '.';  // at this pass: 's' started, 'f' failed to start, '.' not asked

    StartResult start()
    {
        if (running)
            return StartResult::StillRunning;
        if (nextRun == Run::Missing) {
            lastCall = 'f';
            return StartResult::Failed;
        }
        lastCall = 's';
        running = true;
        run = nextRun;
        passesLeft = run == Run::Slow ? 2 : 1;
        drawing = fileLetter(scriptPath) + fileLetter(statisticsPath);
        status.reset();
        return StartResult::Started;
    }
    bool isRunning() const { return running; }
    std::optional<int> lastExitStatus() const { return status; }
    void finish(std::chrono::milliseconds) { end(); }

    // A pass begins: a gnuplot whose time has come has ended.
    void passBegins()
    {
        lastCall = '.';
        if (running && --passesLeft == 0)
            end();
    }

    void end()
    {
        if (!running)
            return;
        running = false;
        status = run == Run::Killed ? -1 : drawing[0] == rejectedScript ? 1 : 0;
        if (*status == 0)
            writePicture(sf::Color(drawing[0], drawing[1], 0));
        else
            writeFile(plotImagePath, "");  // gnuplot has opened the picture and written nothing
    }
};

struct RefreshCase {
    std::string name;
    std::vector<std::string> passes;
    std::string starts;               // per pass: 's' started, 'f' failed to start, '.' not asked
    std::vector<std::string> shown;   // per pass, after it
};

void PrintTo(const RefreshCase& c, std::ostream* out) { *out << c.name; }

const RefreshCase refreshCases[] = {
    {"UnchangedInputsStartNothing", {"ab", "ab", "ab", "ab"}, "s...", {"-", "ab", "ab", "ab"}},
    {"ChangedStatisticsStart", {"ab", "ab", "ac", "ac", "ad"}, "s.s.s", {"-", "ab", "ab", "ac", "ac"}},
    {"AChangedScriptStarts", {"ab", "bb", "bb", "cb"}, "ss.s", {"-", "ab", "bb", "bb"}},
    {"InputsChangedAtEveryPassStartEveryPass", {"ab", "bc", "cd", "de"}, "ssss",
     {"-", "ab", "bc", "cd"}},
    // A missing statistics file and an empty one are inputs of their own.
    {"AStatisticsFileThatAppearsStarts", {"a_", "a_", "a0", "a0", "ab"}, "s.s.s",
     {"-", "a_", "a_", "a0", "a0"}},
    {"PausedPassesStartAndLoadNothing", {"ab", "ac paused", "ad paused", "ad", "ad"}, "s..s.",
     {"-", "-", "-", "ab", "ad"}},
    {"PausedWithUnchangedInputsResumesWithoutAStart", {"ab", "ab", "ab paused", "ab"}, "s...",
     {"-", "ab", "ab", "ab"}},
    // gnuplot rejects the script: the picture is left empty and the screen
    // keeps the last whole one; the same inputs are rejected again.
    {"ARejectedScriptIsNotStartedAgain", {"xb", "xb", "xb", "ac", "ac"}, "s..s.",
     {"-", "-", "-", "-", "ac"}},
    {"AGnuplotEndedBySignalIsStartedAgain", {"ab killed", "ab", "ab"}, "ss.", {"-", "-", "ab"}},
    {"WhileGnuplotRunsThePassIsLeftOut", {"ab slow", "ac", "ac", "ac"}, "s.s.",
     {"-", "-", "ab", "ac"}},
    {"AProgramThatCannotStartIsTriedAgain", {"ab missing", "ab missing", "ab", "ab"}, "ffs.",
     {"-", "-", "-", "ab"}},
    // Only a picture a start has made since the last load is loaded.
    {"APictureNoStartMadeIsNotLoaded", {"ab", "ab", "ab foreign", "ab"}, "s...",
     {"-", "ab", "ab", "ab"}},
};

class PlotRefresh : public testing::TestWithParam<RefreshCase> {
protected:
    RunFolder folder;
    RunControl run{30};
    FakeGnuplot gnuplot;

    void SetUp() override { writePicture(blank); }  // the picture the constructor resets

    // Sets the statistics file and the gnuplot for `p`; gives the script's text.
    std::string prepare(const Pass& p)
    {
        const char statistics = p.inputs.at(1);
        fs::remove(statisticsPath);
        if (statistics != missingFile)
            writeFile(statisticsPath, statistics == emptyFile ? "" : std::string(1, statistics));
        if (p.foreignPicture)
            writePicture(sf::Color::Blue);
        gnuplot.nextRun = p.run;
        run.paused = p.paused;
        return std::string(1, p.inputs.at(0));
    }
};

TEST_P(PlotRefresh, StartsOnlyForChangedInputsAndShowsWhatAStartAtEveryPassWould)
{
    const RefreshCase& c = GetParam();
    ASSERT_EQ(c.starts.size(), c.passes.size());
    ASSERT_EQ(c.shown.size(), c.passes.size());
    std::string starts;
    std::vector<std::string> shown;
    std::size_t next = 0;
    run.windowThread = std::thread([] {});
    // Each pass's script is written first: that is where a pass begins. The
    // pass after the last notes it, and ends the refresher paused.
    const auto writeAndGive = [&] {
        if (next > 0) {
            starts += gnuplot.lastCall;
            shown.push_back(shownBy(run.plotTexture));
        }
        gnuplot.passBegins();
        if (next == c.passes.size()) {
            run.paused = true;
            run.running = false;
            return std::string();
        }
        const std::string script = prepare(pass(c.passes[next++]));
        writeScript(scriptPath, script);
        return script;
    };
    run.refreshPlot(writeAndGive, statisticsPath, gnuplot, std::chrono::milliseconds(0));
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotRefresh, testing::ValuesIn(refreshCases),
    [](const testing::TestParamInfo<RefreshCase>& info) { return info.param.name; });

}  // namespace
