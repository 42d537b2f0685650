/*
 * Connects the general counting tick to a statistics file. The overload here passes its arguments
 * on with a callback in place of the file, and each record handed to that callback is appended as
 * a count.
 */
#pragma once

#include "CountingTick.h"
#include "StatisticsFile.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <ostream>

// The window's counting tick: the record goes to the statistics file.
template <class Mode>
void countingTick(CountingState& state, std::uint64_t frameCounter, std::size_t frameRate,
                  std::size_t particleCount, std::uint64_t inSmallVolume,
                  StatisticsFile& statistics, std::mutex& plotMutex, std::ostream& out)
{
    // This does not call itself: the mutex in sixth place and the callable at the end select the
    // other overload.
    countingTick<Mode>(state, frameCounter, frameRate, particleCount, inSmallVolume, plotMutex,
                       out,
                       [&statistics](float time, std::optional<std::uint64_t> previous,
                                     std::uint64_t value) {
                           statistics.appendCount(time, previous, value);
                       });
}
