#pragma once

#include <cstdint>
#include <limits>

// A 32-bit generator with one output for ever. 0x80000000 puts every uniform
// draw in the middle of its interval and brings a fair coin down false (its
// two outputs make 0.5 + 2^-33); 0 puts every draw at its lower end and
// brings the coin down true.
struct ConstantEngine {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type output;
    result_type operator()() { return output; }
};

inline constexpr ConstantEngine middleDraws{0x80000000u};
inline constexpr ConstantEngine lowestDraws{0};
