#pragma once

#include "ArrivalMode.h"
#include "GasAnimation.h"

// Mode 3: the arrivals into the large volume.
class PoissonAnimation : public GasAnimation<ArrivalMode> {
public:
    using GasAnimation<ArrivalMode>::GasAnimation;
};
