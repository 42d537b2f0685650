#pragma once

#include "Pi.h"

#include <cmath>

// The constants the kinetic theory's formulas share.
namespace theoryConstants {
inline const double sqrt2 = std::sqrt(2.0);
}  // namespace theoryConstants
