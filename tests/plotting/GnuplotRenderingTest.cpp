// The scripts of every mode run through the real gnuplot, started the way
// the plot refresher starts it, in a folder laid out like the program's.
#include "GnuplotProcess.h"
#include "AnimationTime.h"
#include "DemonstrationFiles.h"
#include "NumberFormat.h"
#include "PlotImage.h"
#include "PlotScript.h"
#include "StatisticsFile.h"
#include "NamedCase.h"
#include "RunFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

// The blank plot picture in the checkout (defined by the build).
extern const char blankImageFile[];

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t plotWidth = 720;    // pixels
constexpr std::uint32_t plotHeight = 480;   // pixels
const PlotPicture testPicture{plotWidth, plotHeight, plotTextPixels(1080.0f)};

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::uint32_t bigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// Width and height from the IHDR chunk that follows the PNG signature.
PngSize pngSize(const std::string& bytes)
{
    const std::string signature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {};
    return {bigEndian(bytes, 16), bigEndian(bytes, 20)};
}

struct RenderCase {
    const char* name;
    std::string scriptPath;
    std::string script;
    void (*prepare)() = nullptr;  // writes the case's own data, when it needs some
};

// A gas that stands still: every speed 0, the histogram's bins all at 0.
void recordStandingSpeeds()
{
    StatisticsFile(speedStatisticsPath)
        .replaceTable({std::vector<double>(25, 0.0), std::vector<double>(25, 0.0),
                       std::vector<double>(25, 0.0)});
}

void PrintTo(const RenderCase& c, std::ostream* out)
{
    *out << c.name;
}

class GnuplotRendering : public testing::TestWithParam<RenderCase> {
protected:
    void SetUp() override
    {
        fs::copy_file(blankImageFile, blankImagePath);
        fs::create_directories(fs::path(gnuplotProgramPath).parent_path());
        fs::create_symlink(GNUPLOT_EXECUTABLE, gnuplotProgramPath);
        recordCounts();
        recordSignal();
        recordSpeeds();
    }

    // Speed densities at the start (flat up to 1.4 v) and now (Maxwell's),
    // 25 bins up to 3 root mean square speeds of 100 pixels per second.
    static void recordSpeeds()
    {
        std::vector<double> centres, start, now;
        for (int bin = 0; bin < 25; ++bin) {
            const double v = (bin + 0.5) * 12.0;
            centres.push_back(v);
            start.push_back(v < 140 ? v / 9800 : 0);
            now.push_back(2 * v / 10000 * std::exp(-v * v / 10000));
        }
        StatisticsFile(speedStatisticsPath).replaceTable({centres, start, now});
    }

    // A decay from 100 particles, one record per counting tick.
    static void recordCounts()
    {
        StatisticsFile file(countStatisticsPath);
        file.empty();
        std::optional<std::uint64_t> previousValue;
        std::uint64_t count = 100;
        for (std::uint64_t frame = 0; frame <= 300; frame += 20) {
            file.appendCount(animationTime(frame, frameRate), previousValue, count);
            previousValue = count;
            count -= count / 10;
        }
    }

    // A particle that changes sides at every second signal tick.
    static void recordSignal()
    {
        constexpr float centreLine = 508.8f;
        StatisticsFile file(signalStatisticsPath);
        file.empty();
        int lastSide = 1;
        for (std::uint64_t frame = 0; frame <= 300; frame += 10) {
            const float centreX = frame % 20 == 0 ? 300.0f : 700.0f;
            lastSide = file.appendSignal(animationTime(frame, frameRate), centreX, centreLine, lastSide);
        }
    }

    RunFolder folder;
};

TEST_P(GnuplotRendering, DrawsA720By480Picture)
{
    resetPlotImage();
    const std::string blank = readFile(plotImagePath);
    writeScript(GetParam().scriptPath, GetParam().script);
    if (GetParam().prepare)
        GetParam().prepare();

    GnuplotProcess gnuplot(GetParam().scriptPath);
    ASSERT_EQ(gnuplot.start(), GnuplotProcess::StartResult::Started);
    EXPECT_EQ(gnuplot.waitForExit(), 0) << "gnuplot rejected:\n" << GetParam().script;

    const std::string picture = readFile(plotImagePath);
    EXPECT_NE(picture, blank);
    const PngSize size = pngSize(picture);
    EXPECT_EQ(size.width, plotWidth);
    EXPECT_EQ(size.height, plotHeight);
}

std::vector<RenderCase> renderCases()
{
    const float infinity = std::numeric_limits<float>::infinity();
    return {
        // The first passes, before the elapsed time makes a range of its own.
        {"DecayFirstPass", decayScriptPath, decayScript(testPicture, countStatisticsPath, 100, 100.0f, 0, frameRate, notFitted)},
        {"ArrivalFirstPass", arrivalScriptPath, arrivalScript(testPicture, countStatisticsPath, 0.0f, 0, frameRate, notFitted)},
        {"TelegraphFirstSecond", telegraphScriptPath, telegraphScript(testPicture, signalStatisticsPath, 0, frameRate)},
        {"TelegraphSecondSecond", telegraphScriptPath, telegraphScript(testPicture, signalStatisticsPath, 45, frameRate)},
        {"DecayBeforeTheFit", decayScriptPath, decayScript(testPicture, countStatisticsPath, 100, 53.0f, 140, frameRate, notFitted)},
        {"DecayFitted", decayScriptPath, decayScript(testPicture, countStatisticsPath, 100, 21.0f, 300, frameRate, 0.0905f)},
        {"DecayNegativeZero", decayScriptPath, decayScript(testPicture, countStatisticsPath, 100, 100.0f, 300, frameRate, -0.0f)},
        {"DecayInfinite", decayScriptPath, decayScript(testPicture, countStatisticsPath, 100, 0.0f, 300, frameRate, infinity)},
        {"DecayNotANumber", decayScriptPath, decayScript(testPicture, countStatisticsPath, 0, 0.0f, 300, frameRate, std::nanf(""))},
        {"ArrivalBeforeTheFit", arrivalScriptPath, arrivalScript(testPicture, countStatisticsPath, 47.0f, 140, frameRate, notFitted)},
        {"ArrivalFitted", arrivalScriptPath, arrivalScript(testPicture, countStatisticsPath, 79.0f, 300, frameRate, 8.4375f)},
        {"TelegraphFirstSeconds", telegraphScriptPath, telegraphScript(testPicture, signalStatisticsPath, 300, frameRate)},
        {"TelegraphSlidingWindow", telegraphScriptPath, telegraphScript(testPicture, signalStatisticsPath, 3000, frameRate)},
        {"SpeedsWithMaxwellsLaw", speedScriptPath, speedScript(testPicture, speedStatisticsPath, 300.0f, 10000.0f)},
        {"SpeedsStandingStill", speedScriptPath, speedScript(testPicture, speedStatisticsPath, 0.0f, 0.0f), recordStandingSpeeds},
    };
}

INSTANTIATE_TEST_SUITE_P(Scripts, GnuplotRendering, testing::ValuesIn(renderCases()),
    caseName<RenderCase>);

} // namespace
