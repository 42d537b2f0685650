#pragma once

#include "EnsembleOptions.h"
#include "EnsembleStatistics.h"
#include "VelocityLaws.h"

#include <string>

// How the runner reports on standard output: a header line per ensemble,
// then one row per quantity, the value after the description, with a full
// stop for the decimals whatever the locale.

// The value with `decimals` decimals.
std::string fixed(double value, int decimals);
// "value ± error", both with `decimals` decimals.
std::string withError(double value, double error, int decimals);
// The mean and the spread of some values, as "mean ± sd".
std::string meanSd(const MeanAndSpread& m, int decimals);

// One line of the table: what, then the value.
void row(const std::string& what, const std::string& value);
// "Decay: 1000 3 5 0.23 0.05 on 1920x1080, 40 runs of 60.0 s, seeds 1 to 40".
void header(const EnsembleOptions& o, const std::string& demonstration);
// "written: PATH", or on standard error that it could not be written.
void reportFile(bool written, const std::string& path);

std::string lawName(Velocities law);
