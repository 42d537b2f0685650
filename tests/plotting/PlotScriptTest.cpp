/*
 * Checks the gnuplot scripts that the program writes, by comparing their text with what gnuplot
 * should receive. Scripts are built as strings from a picture size, a data path and the current
 * counts or times, so most tests need no files; only the last two write into a RunFolder. Fixed
 * headers and the footer are compared whole, and the lines between them, which hold ranges, curve
 * and axis steps, are picked out by position or by search. The expected positions therefore depend
 * on the header lengths: 11 lines for decay and arrival, 8 for the telegraph signal.
 */
#include "PlotScript.h"

#include "AnimationTime.h"
#include "CommaLocale.h"
#include "DemonstrationFiles.h"
#include "NamedCase.h"
#include "RunFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>
#include <vector>

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
const float notANumber = std::nanf("");

// The picture of a 1920 x 1080 screen's plot area, its text at 0.024 of the height.
const PlotPicture testPicture{720, 480, plotTextPixels(1080.0f)};

// Decay and arrival scripts share these 11 lines: style 1 draws the recorded data and style 2 the
// fitted curve.
const std::string decayHeader =
    "set style line 1 \\\n"
    "linecolor rgb '#000080' \\\n"
    "linetype 1 linewidth 3 \\\n"
    "pointtype 0\n"
    "set style line 2 \\\n"
    "linetype 1 linewidth 2 \\\n"
    "linecolor rgb '#DC143C' \\\n"
    "pointtype 0\n"
    "set term png size 720, 480 font \"./src/animation_part/arial.ttf,19.4\"\n"
    "set output \"./src/animation_part/plots/gnuplot.png\"\n"
    "set grid\n";

// Only one line style, since the signal has no fitted curve; the fixed y range leaves room around
// the two values 1 and -1.
const std::string telegraphHeader =
    "set style line 1 \\\n"
    "linecolor rgb '#000080' \\\n"
    "linetype 1 linewidth 3 \\\n"
    "pointtype 0\n"
    "set term png size 720, 480 font \"./src/animation_part/arial.ttf,19.4\"\n"
    "set output \"./src/animation_part/plots/gnuplot.png\"\n"
    "set grid\n"
    "set yrange[-2:2]\n";

const std::string footer = "unset output\nexit gnuplot\n";

const std::string countData = "\"./src/animation_part/statistics.dat\" with linespoints linestyle 1 notitle";
// The plot line when there is no curve to draw. Strings in one file are initialised in the order
// they are defined, so countData must stay above this line.
const std::string dataOnlyPlot = "plot " + countData;

// Splits at line feeds and drops them. The feed that ends the script adds no empty last line, so a
// script's line count equals its number of line feeds.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Returns the first lines with their line feeds included. The text must hold at least `count` line
// feeds: after a failed search npos + 1 wraps to 0 and the count would start again from the top.
std::string firstLines(const std::string& text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t line = 0; line < count; ++line)
        end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

TEST(PlotScript, HeadersHaveTheirLengthsWithLineFeeds)
{
    const std::string decay = decayScript(testPicture, countStatisticsPath, 100, 61.0f, 300, frameRate, 0.0905f);
    EXPECT_EQ(firstLines(decay, 11), decayHeader);
    EXPECT_EQ(firstLines(decay, 11).size(), 295u);
    // Arrival is given quite different arguments from decay, which shows that count, time and fit
    // leave the header alone.
    EXPECT_EQ(firstLines(arrivalScript(testPicture, countStatisticsPath, 0.0f, 0, frameRate, notFitted), 11), decayHeader);

    const std::string telegraph = telegraphScript(testPicture, signalStatisticsPath, 0, frameRate);
    EXPECT_EQ(firstLines(telegraph, 8), telegraphHeader);
    EXPECT_EQ(firstLines(telegraph, 8).size(), 230u);
}

// The y axis starts 10 below the current count, 61 - 10 = 51, and ends at the starting number 100;
// the x axis ends at the elapsed time, 300 frames at 30 per second = 10.
TEST(PlotScript, DecayExampleIsWrittenByteForByte)
{
    EXPECT_EQ(decayScript(testPicture, countStatisticsPath, 100, 61.0f, 300, frameRate, 0.0905f),
              decayHeader
              + "set yrange[51:100]\n"
                "set xrange[0:10]\n"
                "plot 100 * exp(-0.0905 * x) with linespoints linestyle 2 notitle, " + countData + "\n"
              + footer);
}

// 1830 frames are 61 whole seconds, and the window starts 59 seconds earlier, at 2.
TEST(PlotScript, TelegraphScriptIsWrittenByteForByte)
{
    EXPECT_EQ(telegraphScript(testPicture, signalStatisticsPath, 1830, frameRate),
              telegraphHeader
              + "set xrange [2:61]\n"
                "plot \"./src/animation_part/statistics_mode2.dat\" with linespoints linestyle 1 notitle\n"
              + footer);
}

// One finished script with the three lines expected between header and footer; `name` becomes part
// of the test's name.
struct VariableLinesCase {
    const char* name;
    std::string script;
    std::string yRange;
    std::string xRange;
    std::string plot;
};

void PrintTo(const VariableLinesCase& c, std::ostream* out)
{
    *out << c.name;
}

class CountScriptLines : public testing::TestWithParam<VariableLinesCase> {};

TEST_P(CountScriptLines, FollowTheHeaderAndPrecedeTheFooter)
{
    const VariableLinesCase& c = GetParam();
    const std::vector<std::string> lines = linesOf(c.script);
    // 11 header lines, 3 variable lines and 2 footer lines. It must be an ASSERT, because the
    // indexing below would run past the end of a shorter vector.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[11], c.yRange);
    EXPECT_EQ(lines[12], c.xRange);
    EXPECT_EQ(lines[13], c.plot);
    EXPECT_EQ(c.script.substr(c.script.size() - footer.size()), footer);
}

// Each entry builds its script in place. Decay's y range starts at the count minus 10, but not
// below 0: 80 gives 70, while 5 gives 0. Arrival's y range ends at the count plus 10: 37 gives 47.
// Time 0 would make an empty x range, so the first pass shows 0 to 1; one frame later the true
// time is used, 1 / 30 = 0.0333333. notFitted and a NaN fit both leave out the curve, but a fit of
// zero is a real result and keeps it. The doubled minus in "--0" is the formula's own sign
// followed by that of -0.
std::vector<VariableLinesCase> countScriptCases()
{
    return {
        {"DecayFirstPass", decayScript(testPicture, countStatisticsPath, 1000, 1000.0f, 0, frameRate, notFitted),
         "set yrange[990:1000]", "set xrange[0:1]", dataOnlyPlot},
        {"DecayFirstFrame", decayScript(testPicture, countStatisticsPath, 1000, 1000.0f, 1, frameRate, notFitted),
         "set yrange[990:1000]", "set xrange[0:0.0333333]", dataOnlyPlot},
        {"DecayNearlyEmpty", decayScript(testPicture, countStatisticsPath, 100, 5.0f, 3020, frameRate, 0.0905f),
         "set yrange[0:100]", "set xrange[0:100.667]",
         "plot 100 * exp(-0.0905 * x) with linespoints linestyle 2 notitle, " + countData},
        {"DecayBeforeTheFit", decayScript(testPicture, countStatisticsPath, 100, 80.0f, 140, frameRate, notFitted),
         "set yrange[70:100]", "set xrange[0:4.66667]", dataOnlyPlot},
        // No particle left the small volume by the fit: the curve stays at N.
        {"DecayNegativeZero", decayScript(testPicture, countStatisticsPath, 100, 100.0f, 160, frameRate, -0.0f),
         "set yrange[90:100]", "set xrange[0:5.33333]",
         "plot 100 * exp(--0 * x) with linespoints linestyle 2 notitle, " + countData},
        // All particles left by the fit: the curve is 0 after the start. No
        // count below 0 on the axis.
        {"DecayInfinite", decayScript(testPicture, countStatisticsPath, 100, 0.0f, 160, frameRate, infinity),
         "set yrange[0:100]", "set xrange[0:5.33333]",
         "plot 0 with linespoints linestyle 2 notitle, " + countData},
        // One disc, gone: the axis runs from 0 to the one disc, not from -10.
        {"DecayOneDiscGone", decayScript(testPicture, countStatisticsPath, 1, 0.0f, 300, frameRate, notFitted),
         "set yrange[0:1]", "set xrange[0:10]", dataOnlyPlot},
        // No particles at all: the fit is not a number and there is no curve;
        // the axis still spans a count (gnuplot draws no empty range).
        {"DecayNotANumber", decayScript(testPicture, countStatisticsPath, 0, 0.0f, 160, frameRate, notANumber),
         "set yrange[0:1]", "set xrange[0:5.33333]", dataOnlyPlot},
        {"ArrivalFirstPass", arrivalScript(testPicture, countStatisticsPath, 0.0f, 0, frameRate, notFitted),
         "set yrange[0:10]", "set xrange[0:1]", dataOnlyPlot},
        {"ArrivalFitted", arrivalScript(testPicture, countStatisticsPath, 37.0f, 300, frameRate, 3.375f),
         "set yrange[0:47]", "set xrange[0:10]",
         "plot 3.375 * x with linespoints linestyle 2 notitle, " + countData},
        {"ArrivalZeroSlope", arrivalScript(testPicture, countStatisticsPath, 0.0f, 160, frameRate, 0.0f),
         "set yrange[0:10]", "set xrange[0:5.33333]",
         "plot 0 * x with linespoints linestyle 2 notitle, " + countData},
        {"ArrivalNotANumber", arrivalScript(testPicture, countStatisticsPath, 0.0f, 160, frameRate, notANumber),
         "set yrange[0:10]", "set xrange[0:5.33333]", dataOnlyPlot},
    };
}

INSTANTIATE_TEST_SUITE_P(Passes, CountScriptLines, testing::ValuesIn(countScriptCases()),
    caseName<VariableLinesCase>);

// A frame count and the whole xrange line it must give.
struct SignalRangeCase {
    std::uint64_t frameCounter;
    std::string xRange;
};

void PrintTo(const SignalRangeCase& c, std::ostream* out)
{
    *out << c.frameCounter << " frames";
}

class TelegraphTimeRange : public testing::TestWithParam<SignalRangeCase> {};

TEST_P(TelegraphTimeRange, ShowsTheLastWholeSeconds)
{
    const std::vector<std::string> lines = linesOf(telegraphScript(testPicture, signalStatisticsPath, GetParam().frameCounter, frameRate));
    // 8 header lines, the x range, the plot line and 2 footer lines, which puts the x range at
    // index 8.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[8], GetParam().xRange);
}

// Frames are cut to whole seconds s, and the range runs from s - 59, but at least 1, to s. 1859 /
// 30 = 61.97 counts as 61 and gives 2 to 61; 1800 gives 60, where s - 59 is just 1; 3000 gives 41
// to 100. 59 frames are still one second and fall back to 0 to 1.
INSTANTIATE_TEST_SUITE_P(Seconds, TelegraphTimeRange, testing::Values(
    // Before two whole seconds the range would be reversed or empty.
    SignalRangeCase{0, "set xrange [0:1]"},
    SignalRangeCase{29, "set xrange [0:1]"},
    SignalRangeCase{30, "set xrange [0:1]"},
    SignalRangeCase{59, "set xrange [0:1]"},
    SignalRangeCase{60, "set xrange [1:2]"},
    SignalRangeCase{1800, "set xrange [1:60]"},
    SignalRangeCase{1859, "set xrange [2:61]"},
    SignalRangeCase{3000, "set xrange [41:100]"}));

// The x axis's numbers stand apart: where gnuplot's own step would run them
// together in a narrow picture, the script sets a larger step; where they
// fit, it leaves gnuplot's own. Pictures as the speed and fluctuation
// windows ask for them on a 4:3 and a 16:9 screen.
struct TicsCase {
    const char* name;
    std::string script;
    std::string expected;  // the xtics line, or "" for none
};

class XTics : public testing::TestWithParam<TicsCase> {};

TEST_P(XTics, StandApartOrAreGnuplotsOwn)
{
    const TicsCase& c = GetParam();
    // Searched for rather than indexed, because the line is optional and its absence is itself an
    // expected result.
    const std::size_t at = c.script.find("set xtics");
    if (c.expected.empty()) {
        EXPECT_EQ(at, std::string::npos) << c.script;
    } else {
        ASSERT_NE(at, std::string::npos) << c.script;
        // Cuts from the match up to the line feed, so the whole line is compared and a step of
        // 2000 would not pass for 200.
        EXPECT_EQ(c.script.substr(at, c.script.find('\n', at) - at), c.expected);
    }
}

const PlotPicture narrowSpeeds{240, 330, plotTextPixels(768.0f)};
// Same height and text size as the narrow picture, so only the width can decide whether the step
// is set.
const PlotPicture wideSpeeds{488, 330, plotTextPixels(768.0f)};

// The speed scripts share the arguments 350 and 100, and the count scripts share 40.5 and 140.5,
// so in each group the picture alone changes the outcome: 240 pixels need a step of 200, while 488
// leave gnuplot's own.
INSTANTIATE_TEST_SUITE_P(
    Pictures, XTics,
    testing::Values(
        TicsCase{"SpeedsNarrow", speedScript(narrowSpeeds, "s.dat", 350, 100), "set xtics 200"},
        TicsCase{"SpeedsWide", speedScript(wideSpeeds, "s.dat", 350, 100), ""},
        TicsCase{"SpeedsFullHd", speedScript(testPicture, "s.dat", 350, 100), ""},
        TicsCase{"CountsNarrow", fluctuationScript({150, 330, plotTextPixels(768.0f)}, "f.dat",
                                                   40.5, 140.5),
                 "set xtics 100"},
        TicsCase{"CountsWide", fluctuationScript(wideSpeeds, "f.dat", 40.5, 140.5), ""}),
    [](const testing::TestParamInfo<TicsCase>& info) { return std::string(info.param.name); });

// Values are chosen so that a comma locale would show: 11990.5 - 10 = 11980.5 and 20 / 30 =
// 0.666667 need a decimal point, and 12000 would be grouped as 12.000.
TEST(PlotScript, NumbersIgnoreACommaLocale)
{
    const CommaLocale germanLike;
    const std::vector<std::string> lines = linesOf(decayScript(testPicture, countStatisticsPath, 12000, 11990.5f, 20, frameRate, 0.0905f));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[11], "set yrange[11980.5:12000]");
    EXPECT_EQ(lines[12], "set xrange[0:0.666667]");
    EXPECT_EQ(lines[13], "plot 12000 * exp(-0.0905 * x) with linespoints linestyle 2 notitle, " + countData);
}

TEST(PlotScript, WritingReplacesTheWholeFile)
{
    RunFolder folder;
    // Far longer than the script, so any of it left after the write would make the comparison
    // fail.
    writeFile(decayScriptPath, std::string(2000, '#'));
    const std::string script = decayScript(testPicture, countStatisticsPath, 100, 61.0f, 300, frameRate, 0.0905f);
    writeScript(decayScriptPath, script);
    // readFile returns raw bytes, so the expected script goes through inTextMode to match the line
    // endings that a text stream stores on Windows.
    EXPECT_EQ(readFile(decayScriptPath), inTextMode(script));
}

TEST(PlotScript, WritingIntoAMissingFolderIsSilent)
{
    RunFolder folder;
    // Takes away the folders that RunFolder has just made. The write must then neither throw,
    // which would fail the test, nor create the folders again.
    std::filesystem::remove_all("./src");
    writeScript(telegraphScriptPath, telegraphScript(testPicture, signalStatisticsPath, 0, frameRate));
    EXPECT_FALSE(std::filesystem::exists(telegraphScriptPath));
}

} // namespace
