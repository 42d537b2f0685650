#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

// The telegraph's mean stay in one half, measured from the run's own signal.
// A particle without memory stays an exponentially distributed time with the
// mean 1/nu; over the time T watched it changes sides D times, a Poisson
// count of mean nu T. The stay before the first change and the unfinished
// one now are cut off by the run; the likelihood of the exponential law with
// both cut stays counted as lasting at least as long as they were watched
// gives the mean stay T / D, and its Fisher information the standard error
// (T / D) / sqrt(D) (docs/uncertainty.md).
class MeanStay {
public:
    // The side recorded at a signal tick at `time` seconds (ticks in order).
    void record(double time, int side)
    {
        if (!start)
            start = time;
        else if (side != lastSide)
            ++changes;
        lastSide = side;
        watched = time - *start;
    }

    // Whether a change of side has been seen: before it there is no estimate.
    bool measured() const { return changes > 0; }
    double seconds() const { return watched / static_cast<double>(changes); }
    double standardError() const { return seconds() / std::sqrt(static_cast<double>(changes)); }
    std::uint64_t sideChanges() const { return changes; }

private:
    std::optional<double> start;
    int lastSide = 0;
    std::uint64_t changes = 0;
    double watched = 0;
};
