#pragma once

#include "CommandLine.h"
#include "CountSeries.h"
#include "EnsembleOptions.h"
#include "FluctuationMode.h"
#include "GasRun.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The fluctuation demonstration without a window: the discs spread over both
// volumes, the frame step, and the small volume's count at every counting
// tick (frames 0, 20, ... up to and including `frames`).
std::vector<std::uint64_t> runFluctuation(const ParameterValues& p, ScreenSize screen,
                                          std::size_t frameRate, std::uint64_t frames,
                                          std::uint32_t seed);

// The counts of a run that the window judges: those of the ticks after the
// gas has settled, up to `seconds` into the run.
countseries::Series settledCounts(const countseries::Series& run, std::size_t frameRate,
                                  double seconds);

// What an ensemble of such runs measures over their settled counts, pooled
// about one mean: the mean count, its variance and its integrated
// correlation time, each with the standard error of a jackknife over the
// runs, summing lags up to `lags`. NaN where the counts do not vary.
struct FluctuationMeasurement {
    double mean = 0;
    double meanError = 0;
    double variance = 0;
    double varianceError = 0;
    double correlationTime = 0;  // seconds
    double correlationTimeError = 0;
};
FluctuationMeasurement measureFluctuations(const std::vector<countseries::Series>& runs,
                                           std::size_t frameRate, std::size_t lags);
// The lags an ensemble sums: truthWindowScale times the window's, as far as
// its runs allow.
std::size_t longRunLags(const fluctuation::Theory& t, const std::vector<countseries::Series>& runs,
                        std::size_t frameRate);

// The window's own values (the same estimate, the same `lags`) on each run's first `seconds`,
// against the ensemble's: their means over the runs as shares of the
// ensemble's, and the share of runs whose ±1 standard error covers it.
struct LessonCoverage {
    double seconds = 0;
    std::size_t runs = 0;
    std::size_t shown = 0;  // runs whose window shows values by then
    double variance = 0;    // mean shown / the ensemble's
    double varianceCovered = 0;
    double correlationTime = 0;
    double correlationTimeCovered = 0;
};
LessonCoverage lessonCoverage(const std::vector<countseries::Series>& runs,
                              std::size_t frameRate, std::size_t lags, double seconds,
                              const FluctuationMeasurement& truth);

// The runner's entry for the fluctuation demonstration.
int runFluctuationEnsemble(const EnsembleOptions& o, const ParameterValues& p);
