#pragma once

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

// The seeds of the validation tests can be moved: MOLBOX_FIRST_SEED=K (a
// whole number) makes a test whose seed is s when unset use K + s - 1, so
// that K = 1 gives the usual seeds. The tests hold for any first seed.
inline std::uint32_t movedSeed(std::uint32_t usual)
{
    const char* text = std::getenv("MOLBOX_FIRST_SEED");
    if (!text || !*text)
        return usual;
    char* end = nullptr;
    const unsigned long long first = std::strtoull(text, &end, 10);
    if (*end != '\0' || text[0] < '0' || text[0] > '9' || first > 0xffffffffull)
        throw std::invalid_argument(std::string("MOLBOX_FIRST_SEED is not a whole number: ") +
                                    text);
    return static_cast<std::uint32_t>(first + usual - 1);
}
