#pragma once

#include "CommandLine.h"
#include "EnsembleOptions.h"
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

// What an ensemble of such runs measures, the ticks before `settled`
// seconds left out (the start's square velocities relax first): the
// variance of the count and its correlation time (1/e), each with the
// standard error of a jackknife over the runs.
struct FluctuationMeasurement {
    double mean = 0;
    double variance = 0;
    double varianceError = 0;
    double correlationTime = 0;  // seconds, NaN where it never fell to 1/e
    double correlationTimeError = 0;
};
inline constexpr double fluctuationSettledSeconds = 5;
FluctuationMeasurement measureFluctuations(const std::vector<std::vector<std::uint64_t>>& runs,
                                           std::size_t frameRate);

// The runner's entry for the fluctuation demonstration.
int runFluctuationEnsemble(const EnsembleOptions& o, const ParameterValues& p);
