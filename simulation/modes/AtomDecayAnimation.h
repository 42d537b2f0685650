/*
 * Joins the counting of the decay mode with the script that draws it, and passes both as one type
 * to the general gas animation.
 */
#pragma once

#include "DecayMode.h"
#include "GasAnimation.h"
#include "PlotScript.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Mode 1: the decay of the small-volume population: what DecayMode counts,
// drawn with the fitted exponential.
struct DecayDemonstration : DecayMode {
    // Static, so the template can call it on the type without an object.
    static std::string script(const PlotPicture& picture, const std::string& statisticsPath,
                              std::size_t particleCount, float lastCount,
                              std::uint64_t frameCounter, std::size_t frameRate,
                              float decayConstant)
    {
        return decayScript(picture, statisticsPath, particleCount, lastCount, frameCounter,
                           frameRate, decayConstant);
    }
};

// Adds nothing but the inherited constructors, which gives the instantiation a plain class name.
class AtomDecayAnimation : public GasAnimation<DecayDemonstration> {
public:
    using GasAnimation<DecayDemonstration>::GasAnimation;
};
