#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Runs `runs` independent runs on `jobs` threads. Run k is given the seed
// firstSeed + k and its result lands at place k, so the results do not depend
// on the number of threads or on which thread ran what. `progress` is called
// on the calling thread with 0, then with the number of finished runs each
// time it grows, last with `runs`.
template <class Result>
std::vector<Result> runEnsemble(std::size_t runs, std::size_t jobs, std::uint32_t firstSeed,
                                const std::function<Result(std::uint32_t seed)>& run,
                                const std::function<void(std::size_t finished)>& progress)
{
    std::vector<Result> results(runs);
    std::atomic<std::size_t> next{0};
    std::size_t finished = 0;
    std::mutex finishedMutex;
    std::condition_variable oneFinished;
    auto worker = [&] {
        for (std::size_t k = next++; k < runs; k = next++) {
            results[k] = run(firstSeed + static_cast<std::uint32_t>(k));
            std::lock_guard<std::mutex> lock(finishedMutex);
            ++finished;
            oneFinished.notify_one();
        }
    };

    std::vector<std::thread> threads;
    const std::size_t threadCount = std::max<std::size_t>(1, std::min(jobs, runs));
    for (std::size_t i = 0; i < threadCount; ++i)
        threads.emplace_back(worker);
    {
        std::unique_lock<std::mutex> lock(finishedMutex);
        std::size_t shown = 0;
        progress(shown);
        while (shown < runs) {
            oneFinished.wait(lock, [&] { return finished != shown; });
            shown = finished;
            progress(shown);
        }
    }
    for (std::thread& t : threads)
        t.join();
    return results;
}
