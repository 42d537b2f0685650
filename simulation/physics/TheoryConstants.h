#pragma once

#include <cmath>

// The constants the kinetic theory's formulas share.
namespace theoryConstants {
inline const double pi = std::acos(-1.0);
inline const double sqrt2 = std::sqrt(2.0);
}  // namespace theoryConstants
