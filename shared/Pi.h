#pragma once

// The circle's ratio of circumference to diameter, once for every formula of
// the programs and their tests (the kinetic theory's constants gather it
// with the others in TheoryConstants.h).
namespace theoryConstants {
inline constexpr double pi = 3.14159265358979323846;
}  // namespace theoryConstants
