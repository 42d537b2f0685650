#pragma once

#include "DemonstrationTable.h"
#include "TickValues.h"

#include <cmath>
#include <ostream>

// The decay demonstration ("Распад атомов"): the number of particles still in
// the small volume falls roughly as N * exp(-decayConstant * t).
struct DecayMode {
    static constexpr int number = demonstrationOf(RunKind::Decay).number;  // in the table

    // The fitted constant as the window shows it, and the widest value it
    // makes room for.
    static constexpr Texts constantSymbol{"λ = ", "λ = "};
    static constexpr Texts constantUnit{" 1/с", " 1/s"};
    static constexpr float widestConstant = 0.0012f;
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
