#pragma once

#include "ArrivalMode.h"
#include "GasAnimation.h"
#include "PlotScript.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Mode 3: the arrivals into the large volume: what ArrivalMode counts, drawn
// with the fitted line.
struct ArrivalDemonstration : ArrivalMode {
    static std::string script(const PlotPicture& picture, const std::string& statisticsPath,
                              std::size_t, float lastCount, std::uint64_t frameCounter,
                              std::size_t frameRate, float arrivalRate)
    {
        return arrivalScript(picture, statisticsPath, lastCount, frameCounter, frameRate,
                             arrivalRate);
    }
};

class PoissonAnimation : public GasAnimation<ArrivalDemonstration> {
public:
    using GasAnimation<ArrivalDemonstration>::GasAnimation;
};
