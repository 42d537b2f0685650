/*
 * Checks the output side of the ensemble runner: quoting a path for gnuplot, writing columns as
 * CSV and having gnuplot turn a script into a PNG. The drawing test follows the whole path of the
 * data, from writeCsv through bandScript or dwellScript to drawPicture, in a folder that the
 * fixture makes before a test and removes after it. It needs the gnuplot program that GNUPLOT
 * names.
 */
#include "EnsembleReport.h"

#include "ReadFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder whose name has a quote and a blank in it, removed afterwards.
class ReportFolder : public testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir =
        fs::temp_directory_path() / ("molbox report's " + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST(GnuplotQuoted, DoublesAQuoteInside)
{
    EXPECT_EQ(gnuplotQuoted("out/ensemble.png"), "'out/ensemble.png'");
    EXPECT_EQ(gnuplotQuoted("it's"), "'it''s'");
}

TEST_F(ReportFolder, CsvHasTheHeaderThenOneRowPerTick)
{
    const fs::path csv = dir / "ensemble.csv";
    // The data goes in by column, one inner list per header name; the file holds it turned, one
    // row per tick.
    ASSERT_TRUE(writeCsv(csv.string(), {"time_s", "mean", "sd"},
                         {{0, 2.0 / 3}, {1000, 987.5}, {0, 3.25}}));
    // Pins fifteen significant digits: 2/3 ends in a rounded 7, while 1000 and 3.25 get no
    // padding.
    EXPECT_EQ(readFile(csv), "time_s,mean,sd\n0,1000,0\n0.666666666666667,987.5,3.25\n");
}

TEST_F(ReportFolder, CsvThatCannotBeWrittenIsReported)
{
    // The folder "missing" is never made, so the file cannot be opened.
    EXPECT_FALSE(writeCsv((dir / "missing" / "ensemble.csv").string(), {"time_s"}, {{1}}));
}

TEST_F(ReportFolder, GnuplotDrawsTheBandAndTheDwellHistogram)
{
    const fs::path band = dir / "ensemble.csv";
    ASSERT_TRUE(writeCsv(band.string(), {"time_s", "mean", "sd", "min", "max", "theory"},
                         {{0, 1, 2}, {100, 80, 65}, {0, 4, 5}, {100, 72, 55}, {100, 88, 74},
                          {100, 82, 67}}));
    const fs::path bandPng = dir / "ensemble.png";
    EXPECT_TRUE(drawPicture((dir / "ensemble.gnuplot").string(),
                            bandScript({band.string(), bandPng.string(), "Decay", "count", 7}),
                            GNUPLOT));
    EXPECT_TRUE(isPng(bandPng));

    const fs::path speeds = dir / "speeds.csv";
    ASSERT_TRUE(writeCsv(speeds.string(),
                         {"time_s", "mean", "sd", "min", "max", "theory", "small_v2",
                          "small_v2_theory"},
                         {{0, 1, 2}, {100, 80, 65}, {0, 4, 5}, {100, 72, 55}, {100, 88, 74},
                          {100, 82, 67}, {15000, 14700, 14400}, {15000, 14650, 14300}}));
    const fs::path speedsPng = dir / "speeds.png";
    BandPicture withSpeeds{speeds.string(), speedsPng.string(), "Decay", "count", 7};
    withSpeeds.meanSquareSpeedPanel = true;
    const std::string script = bandScript(withSpeeds);
    // gnuplot counts columns from 1, so 7 and 8 are small_v2 and small_v2_theory of the header
    // above.
    EXPECT_NE(script.find("using 1:7"), std::string::npos);
    EXPECT_NE(script.find("using 1:8"), std::string::npos);
    EXPECT_TRUE(drawPicture((dir / "speeds.gnuplot").string(), script, GNUPLOT));
    EXPECT_TRUE(isPng(speedsPng));

    const fs::path dwell = dir / "dwell.csv";
    ASSERT_TRUE(writeCsv(dwell.string(), {"from_s", "to_s", "left", "right", "expected"},
                         {{0, 1}, {1, 2}, {30, 10}, {28, 12}, {57, 21}}));
    const fs::path dwellPng = dir / "dwell.png";
    EXPECT_TRUE(drawPicture((dir / "dwell.gnuplot").string(),
                            dwellScript({dwell.string(), dwellPng.string(), "Dwell"}), GNUPLOT));
    EXPECT_TRUE(isPng(dwellPng));
}

TEST_F(ReportFolder, AMissingGnuplotIsReported)
{
    // The script would just quit, so the failure has to come from the program path, at which
    // nothing exists.
    EXPECT_FALSE(drawPicture((dir / "s.gnuplot").string(), "exit\n", (dir / "no-gnuplot").string()));
}

}  // namespace
