#pragma once

#include "GasScenario.h"

#include <cstdint>

// The gases of the benchmarks, by their number of discs: up to 1000 the
// launcher's decay defaults, 10,000 the densest large gas the launcher
// passes (`1 10000 1 5 0.5 0.04998`: radius 1, small volume 0.5).
inline GasScenario::Parameters benchmarkGas(std::int64_t discCount)
{
    GasScenario::Parameters gas;
    gas.particleCount = static_cast<std::size_t>(discCount);
    if (discCount > 1000) {
        gas.particleRadius = 1;
        gas.smallVolumeFraction = 0.5f;
    }
    return gas;
}

const unsigned benchmarkSeed = 2026;
