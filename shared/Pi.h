#pragma once

// The circle's ratio of circumference to diameter, for every formula of the
// programs and their tests that needs it.
inline constexpr double pi = 3.14159265358979323846;
