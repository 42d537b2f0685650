/*
 * Turns the options into what the runs need: the number of jobs, the frames of a run, the times of
 * its ticks and a callback that shows progress. The template runsOf in the header hands these to
 * runEnsemble.
 */
#include "EnsembleRuns.h"

#include "AnimationTime.h"
#include "Terminal.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <thread>

std::function<void(std::size_t)> progressBar(std::size_t runs)
{
    if (!standardErrorIsATerminal())
        return [](std::size_t) {};
    return [runs](std::size_t finished) {
        constexpr std::size_t width = 40;
        // Integer division: 3 of 8 runs fill 40 * 3 / 8 = 15 places. More finished than runs would
        // make the padding below wrap around.
        const std::size_t filled = runs ? width * finished / runs : width;
        std::cerr << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ') << "] "
                  << finished << '/' << runs << " runs" << (finished == runs ? "\n" : "")
                  << std::flush;
    };
}

std::size_t jobCount(const EnsembleOptions& o)
{
    if (o.jobs)
        return o.jobs;
    // The library may report 0 cores when it cannot tell, so at least one job is used.
    return std::max(1u, std::thread::hardware_concurrency());
}

std::uint64_t frameCount(const EnsembleOptions& o)
{
    return static_cast<std::uint64_t>(std::llround(o.seconds * frameRate));
}

std::vector<double> tickTimes(std::size_t ticks, std::uint64_t period)
{
    std::vector<double> times;
    for (std::size_t i = 0; i < ticks; ++i)
        times.push_back(animationTime(i * period, frameRate));
    return times;
}
