#pragma once

#include "DecayMode.h"
#include "GasAnimation.h"

// Mode 1: the decay of the small-volume population.
class AtomDecayAnimation : public GasAnimation<DecayMode> {
public:
    using GasAnimation<DecayMode>::GasAnimation;
};
