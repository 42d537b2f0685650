/*
 * Saves an ensemble's band as a table and has gnuplot draw it. writeBand makes the output folder,
 * writes the CSV file, then runs the drawing script, and reports each of the two results
 * separately, so a failed table does not stop the attempt at a picture.
 */
#include "EnsembleOutput.h"

#include "EnsembleFormat.h"
#include "GnuplotProcess.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string outPath(const EnsembleOptions& o, const std::string& name)
{
    return (fs::path(o.outDir) / name).string();
}

std::string gnuplotPath()
{
    const GnuplotLocation location = locateGnuplot();
    // A gnuplot that was located wins; MOLBOX_GNUPLOT_PATH serves only when none was.
    return location.program.empty() ? MOLBOX_GNUPLOT_PATH : location.program;
}

std::vector<std::string> bandHeader()
{
    return {"time_s", "mean", "sd", "min", "max", "theory"};
}

std::vector<std::vector<double>> bandColumns(const std::vector<double>& times,
                                             const TickBand& band,
                                             const std::vector<double>& theory)
{
    // The order must match bandHeader name for name, as nothing here ties a column to its title.
    return {times, band.mean, band.sd, band.min, band.max, theory};
}

void writeBand(const EnsembleOptions& o, const std::vector<std::string>& header,
               const std::vector<std::vector<double>>& columns, const BandPicture& picture)
{
    // Passing an error code keeps a folder that cannot be made from throwing; the reports below
    // tell how the writes went.
    std::error_code ignored;
    fs::create_directories(o.outDir, ignored);
    reportFile(writeCsv(picture.csvPath, header, columns), picture.csvPath);
    reportFile(drawPicture(outPath(o, "ensemble.gnuplot"), bandScript(picture), gnuplotPath()),
               picture.pngPath);
}
