#pragma once

#include "DemonstrationTable.h"
#include "TickValues.h"

#include <cmath>
#include <ostream>

// The arrival demonstration ("Пуассоновский процесс"): the number of particles
// that have reached the large volume grows at first as arrivalRate * t.
struct ArrivalMode {
    static constexpr int number = demonstrationOf(RunKind::Arrival).number;  // in the table

    // The fitted slope as the window shows it, on a line of its own, and the
    // widest value and error it makes room for (every particle arrived
    // within the first second; the error of one disc left behind).
    // (The spaces after the words are non-breaking, as the decay's.)
    static constexpr Texts constantSymbol{"Скорость прихода: k\u00a0=\u00a0",
                                          "Arrival rate: k\u00a0=\u00a0"};
    static constexpr Texts constantUnit{"\u00a0частиц/с", "\u00a0particles/s"};
    static constexpr float widestConstant = 1000.0f;
    // In place of the deviation caption with too few discs, before the
    // least count (LeastCount.h).
    static constexpr Texts tooFewDiscs{"Мало частиц, чтобы измерить\nскорость прихода: нужно от ",
                                       "Too few discs to measure\nthe arrival rate: need "};
    static constexpr float widestError = 0.19f;

    static float initialLastCount(std::size_t) { return 0.0f; }

    // The recorded value: every particle not counted in the small volume.
    static std::uint64_t counted(std::uint64_t inSmallVolume, std::size_t particleCount)
    {
        return static_cast<std::uint64_t>(particleCount) - inSmallVolume;
    }

    // `arrivalRate`: the line through the origin and this tick's count.
    static float fit(const TickValues& v)
    {
        return static_cast<float>(v.counted) / v.time();
    }

    // The standard error of the slope, from the count it used. Each of the N
    // particles has arrived by then or not: the count m is binomial, of the
    // variance m (N - m) / N, which is Poisson's m while few have arrived
    // (docs/uncertainty.md). 0 where none or all have arrived.
    static float standardError(const TickValues& v)
    {
        const float n = static_cast<float>(v.particleCount);
        const float m = static_cast<float>(v.counted);
        return std::sqrt(m * (n - m) / n) / v.time();
    }

    // The count leaves the line by more than 2 % of N.
    static bool deviates(float arrivalRate, const TickValues& v, std::ostream&)
    {
        // frames * rate / frameRate, in this order: rounded as the program
        // has always rounded it, not as rate * time().
        const float onLine = (static_cast<float>(v.frameCounter) * arrivalRate) /
                             static_cast<float>(v.frameRate);
        const float d = std::fabs(onLine - static_cast<float>(v.counted));
        return d > static_cast<float>(v.particleCount) / deviationDivisor;
    }

    // The count may leave the line by N / deviationDivisor.
    static constexpr float deviationDivisor = 50.0f;
};
