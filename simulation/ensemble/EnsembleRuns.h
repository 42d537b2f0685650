#pragma once

#include "Ensemble.h"
#include "EnsembleOptions.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The runs the options ask for, on all cores, with a progress bar.

// A bar on standard error when it is a terminal.
std::function<void(std::size_t)> progressBar(std::size_t runs);
// The jobs asked for, or one per core.
std::size_t jobCount(const EnsembleOptions& o);
// The frames of one run.
std::uint64_t frameCount(const EnsembleOptions& o);
// The animation times of `ticks` ticks `period` frames apart, from 0.
std::vector<double> tickTimes(std::size_t ticks, std::uint64_t period);

// The runs the options ask for, on their jobs, with a progress bar:
// `runOne(seed, frames)` each.
template <class Result, class RunOne>
std::vector<Result> runsOf(const EnsembleOptions& o, RunOne runOne)
{
    const std::uint64_t frames = frameCount(o);
    return runEnsemble<Result>(
        o.runs, jobCount(o), o.seed, [&](std::uint32_t seed) { return runOne(seed, frames); },
        progressBar(o.runs));
}
