#pragma once

#include "DemonstrationTable.h"
#include "TickValues.h"

#include <cmath>
#include <ostream>

// The decay demonstration ("Распад атомов"): the number of particles still in
// the small volume falls roughly as N * exp(-decayConstant * t).
struct DecayMode {
    static constexpr int number = demonstrationOf(RunKind::Decay).number;  // in the table

    // The fitted constant as the window shows it, on a line of its own, and
    // the widest value and error it makes room for (the error of one disc
    // gone among a thousand, the value of the same decimals).
    // (The spaces after the words are non-breaking: "λ = 0.044 ± 0.003 1/с"
    // stays on one line.)
    static constexpr Texts constantSymbol{"Постоянная распада: λ\u00a0=\u00a0",
                                          "Decay constant: λ\u00a0=\u00a0"};
    static constexpr Texts constantUnit{"\u00a01/с", "\u00a01/s"};
    static constexpr float widestConstant = 0.28888f;
    static constexpr float widestError = 0.00019f;
    // In place of the deviation caption with too few discs, before the
    // least count (LeastCount.h).
    static constexpr Texts tooFewDiscs{"Мало частиц, чтобы измерить\nпостоянную распада: нужно от ",
                                       "Too few discs to measure\nthe decay constant: need "};

    static float initialLastCount(std::size_t particleCount)
    {
        return static_cast<float>(particleCount);
    }

    // The recorded value: the particles in the small volume.
    static std::uint64_t counted(std::uint64_t inSmallVolume, std::size_t) { return inSmallVolume; }

    // `decayConstant` from the count of the previous tick at the current time.
    static float fit(const TickValues& v)
    {
        return -(1.0f / v.time()) * std::log(v.lastCount / static_cast<float>(v.particleCount));
    }

    // The standard error of the fit, from the count it used. Each of the N
    // particles is still in the small volume at that tick or not, so the
    // count n is binomial with the share p = n / N its maximum-likelihood
    // estimate, and lambda = -ln(p) / t has the variance (1 - p) / (N p t^2)
    // (docs/uncertainty.md). Infinite where nothing is left, 0 where nothing
    // has gone.
    static float standardError(const TickValues& v)
    {
        const float n = static_cast<float>(v.particleCount);
        const float left = v.lastCount;
        return std::sqrt((n - left) / (n * left)) / v.time();
    }

    // The count leaves the curve by more than 5 % of N. Reports the expected
    // and the measured count on `out` when it does.
    static bool deviates(float decayConstant, const TickValues& v, std::ostream& out)
    {
        const float n = static_cast<float>(v.particleCount);
        const float expected = n * std::exp(-decayConstant * v.time());
        const float measured = static_cast<float>(v.counted);
        if (!(std::fabs(expected - measured) > n / deviationDivisor))
            return false;
        // Part of the program's output as promised: the expected and the
        // measured count, on standard output, when the deviation is found.
        out << expected << ' ' << v.counted;
        out.flush();
        return true;
    }

    // The count may leave the curve by N / deviationDivisor.
    static constexpr float deviationDivisor = 20.0f;
};
