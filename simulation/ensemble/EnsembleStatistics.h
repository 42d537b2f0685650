#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// Mean and sample standard deviation of some values.
struct MeanAndSpread {
    double mean = 0;
    double sd = 0;
    std::size_t count = 0;
};
MeanAndSpread meanAndSpread(const std::vector<double>& values);

// The runs tick by tick: for each tick, the mean, the standard deviation, the
// least and the greatest value over the runs. `series[k][i]` is run k's value
// at tick i; every run has the same number of ticks.
struct TickBand {
    std::vector<double> mean, sd, min, max;
};
TickBand tickBand(const std::vector<std::vector<double>>& series);

// Least squares: the slope b of y = a + b x.
double leastSquaresSlope(const std::vector<double>& x, const std::vector<double>& y);

// The times over which the rate of a mean count is taken.
struct TimeWindow {
    double from, until;
};

// The decay rate of a mean count: the least-squares slope of -ln(count)
// against time over the points in the window. Counts of 0 are left out.
double decayRateOfMean(const std::vector<double>& times, const std::vector<double>& counts,
                       TimeWindow window);

// The least-squares slope of a count against time over the points in the window.
double growthRateOfMean(const std::vector<double>& times, const std::vector<double>& counts,
                        TimeWindow window);

// Dwell times in bins of equal width from 0, and how many of them the
// exponential law with this rate puts in each bin.
struct DwellHistogram {
    double binWidth = 0;
    std::vector<std::size_t> observed;
    std::vector<double> expected;
};
DwellHistogram dwellHistogram(const std::vector<double>& dwells, double rate, double binWidth,
                              std::size_t binCount);

// A ratio of sums over independent runs, sum a / sum b, with its standard
// error from the spread of the runs (to first order in the runs' deviations).
struct Ratio {
    double value = 0;
    double standardError = 0;
};
Ratio ratioOfSums(const std::vector<double>& a, const std::vector<double>& b);

// The standard error of a quantity taken of the ensemble mean, from batches:
// the runs are split in order into `batches` groups of equal size, the
// quantity is taken of each group's mean, and the spread of those values,
// divided by the square root of the number of groups, is the error of the
// quantity of the whole ensemble's mean.
double batchStandardError(const std::vector<std::vector<double>>& series, std::size_t batches,
                          const std::function<double(const std::vector<double>& mean)>& quantity);
