#include "PlotInputs.h"

#include "RunFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The statistics as the refresher compares them: the file's bytes, and
// nothing (never a thrown error) where no file can be read, a folder in its
// place included.
TEST(PlotInputs, StatisticsAreTheFilesBytesOrNothing)
{
    const RunFolder run;
    const fs::path folder = run.path();
    fs::create_directories(folder / "a-folder");
    std::ofstream(folder / "records.dat", std::ios::binary) << "0 1000\n0.666667 993\n";
    std::ofstream(folder / "empty.dat", std::ios::binary);

    EXPECT_EQ(PlotInputs::readStatistics((folder / "records.dat").string()),
              std::optional<std::string>("0 1000\n0.666667 993\n"));
    EXPECT_EQ(PlotInputs::readStatistics((folder / "empty.dat").string()),
              std::optional<std::string>(""));
    EXPECT_EQ(PlotInputs::readStatistics((folder / "missing.dat").string()), std::nullopt);
    EXPECT_EQ(PlotInputs::readStatistics((folder / "a-folder").string()), std::nullopt);
}

}  // namespace
