#pragma once

#include "Demonstration.h"
#include "Language.h"

#include <cstddef>
#include <string>

// The fewest discs whose count a gas demonstration (DecayMode, ArrivalMode)
// fits and tests. Its deviation test lets the count leave the curve by
// N / deviationDivisor discs. A count moves a whole disc at a time, and
// when the next disc passes is chance, not the law: with fewer than
// deviationDivisor discs the band is narrower than one disc, so the first
// disc that passes off the curve's schedule is taken for "the deviation",
// and the constant was fitted from a count of a few discs that moves by a
// quarter or more of itself with one disc more or less. So the decay needs
// 20 discs, the arrivals 50; with fewer the window shows neither the
// constant nor the time and says there are too few discs.
template <class Mode>
constexpr std::size_t leastJudgedCount()
{
    return static_cast<std::size_t>(Mode::deviationDivisor);
}

template <class Mode>
constexpr bool tooFewToJudge(std::size_t particleCount)
{
    return particleCount < leastJudgedCount<Mode>();
}

// "Мало частиц, чтобы измерить\nпостоянную распада: нужно от 20".
template <class Mode>
std::string tooFewDiscsText(Language language)
{
    const Texts& t = Mode::tooFewDiscs;
    return (language == Language::English ? t.english : t.russian) +
           std::to_string(leastJudgedCount<Mode>());
}
