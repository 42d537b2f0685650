#pragma once

#include <string>
#include <vector>

// The runner's files: CSV tables and gnuplot pictures of them.

// A path inside a gnuplot script: single quotes, a quote inside doubled.
std::string gnuplotQuoted(const std::string& path);

// A CSV table with a header line; every column has the same length. Numbers
// are written with full precision and a full stop. False when the file
// cannot be written.
bool writeCsv(const std::string& path, const std::vector<std::string>& header,
              const std::vector<std::vector<double>>& columns);

// The band of the runs (least to greatest, and the mean give or take one
// standard deviation), the mean, the theoretical curve and the equilibrium
// line, from a CSV with the columns time_s, mean, sd, min, max, theory. With
// the panel of mean square speeds, a second panel below shows the small
// volume's mean square speed and its theory, the CSV's columns 7 and 8.
struct BandPicture {
    std::string csvPath;
    std::string pngPath;
    std::string title;
    std::string countLabel;
    double equilibrium = 0;
    bool meanSquareSpeedPanel = false;
};
std::string bandScript(const BandPicture& picture);

// A histogram of dwell times on each side against the exponential law, from
// a CSV with the columns from_s, to_s, left, right, expected.
struct DwellPicture {
    std::string csvPath;
    std::string pngPath;
    std::string title;
};
std::string dwellScript(const DwellPicture& picture);

// Writes the script to `scriptPath` and has gnuplot draw it; waits for it.
// False when the script cannot be written or gnuplot fails.
bool drawPicture(const std::string& scriptPath, const std::string& script,
                 const std::string& gnuplotPath);
