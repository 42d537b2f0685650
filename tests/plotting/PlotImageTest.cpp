/*
 * Checks how resetPlotImage copies the blank picture over an earlier plot, and how it reports a
 * copy that fails. Tests build a RunFolder first, so the relative image paths resolve in a
 * temporary directory, and use short texts in place of pictures.
 */
#include "PlotImage.h"

#include "NamedCase.h"
#include "RunFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string copyProblem = "Problems with copy image: ";

TEST(PlotImage, ResetReplacesThePlotWithTheBlankPicture)
{
    RunFolder folder;
    writeFile(blankImagePath, "blank picture");
    // Longer than the blank picture, so that bytes left behind by an overwrite without truncation
    // would show.
    writeFile(plotImagePath, "plot of an earlier run, longer than the blank one");

    testing::internal::CaptureStdout();
    resetPlotImage();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(readFile(plotImagePath), "blank picture");
}

TEST(PlotImage, ResetCreatesAMissingPlot)
{
    RunFolder folder;
    writeFile(blankImagePath, "blank picture");
    resetPlotImage();
    EXPECT_EQ(readFile(plotImagePath), "blank picture");
}

struct CopyFailure {
    const char* name;
    bool blankPresent;
    bool plotsFolderPresent;
};

void PrintTo(const CopyFailure& c, std::ostream* out)
{
    *out << c.name;
}

class PlotImageCopyFailure : public testing::TestWithParam<CopyFailure> {};

TEST_P(PlotImageCopyFailure, IsReportedOnOneLineAndLeavesThePlot)
{
    RunFolder folder;
    const std::string oldPlot = "plot of an earlier run";
    writeFile(plotImagePath, oldPlot);
    if (GetParam().blankPresent)
        writeFile(blankImagePath, "blank picture");
    // RunFolder does not create the folder "gone", so this target cannot be written, while the old
    // plot stays where the last check reads it.
    const std::string target = GetParam().plotsFolderPresent ? plotImagePath
                                                             : "./src/animation_part/gone/gnuplot.png";

    testing::internal::CaptureStdout();
    resetPlotImage(blankImagePath, target);
    const std::string output = testing::internal::GetCapturedStdout();

    // Some reason must stand between the prefix and the line feed, hence more than one character
    // beyond the prefix.
    ASSERT_GT(output.size(), copyProblem.size() + 1);
    EXPECT_EQ(output.substr(0, copyProblem.size()), copyProblem);
    // The first line feed is also the last character, so the report is exactly one finished line.
    EXPECT_EQ(output.find('\n'), output.size() - 1);
    EXPECT_EQ(readFile(plotImagePath), oldPlot);
}

INSTANTIATE_TEST_SUITE_P(Causes, PlotImageCopyFailure, testing::Values(
    CopyFailure{"BlankPictureMissing", false, true},
    CopyFailure{"TargetFolderMissing", true, false}),
    caseName<CopyFailure>);

} // namespace
