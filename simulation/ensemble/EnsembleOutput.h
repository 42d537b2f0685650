#pragma once

#include "EnsembleOptions.h"
#include "EnsembleReport.h"
#include "EnsembleStatistics.h"

#include <string>
#include <vector>

// The runner's files in the output folder: the ensemble tick by tick as a
// CSV table and its picture.

// The file of this name in the output folder.
std::string outPath(const EnsembleOptions& o, const std::string& name);
// The gnuplot the pictures are drawn with.
std::string gnuplotPath();

// The band's columns and their names, the theory beside it: time_s, mean,
// sd, min, max, theory.
std::vector<std::string> bandHeader();
std::vector<std::vector<double>> bandColumns(const std::vector<double>& times,
                                             const TickBand& band,
                                             const std::vector<double>& theory);

// Writes the columns to the picture's CSV file and has gnuplot draw the
// picture (ensemble.gnuplot in the output folder), saying what was written.
void writeBand(const EnsembleOptions& o, const std::vector<std::string>& header,
               const std::vector<std::vector<double>>& columns, const BandPicture& picture);
