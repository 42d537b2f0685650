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
// large part of itself with one disc more or less. So the decay needs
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
    return inLanguage(t, language) + std::to_string(leastJudgedCount<Mode>());
}

// No disc passed the hole before the fit (the decay's count still N, the
// arrivals' still 0): the fitted constant is 0 whatever the gas, a
// measurement of nothing. The window then says so in place of the caption
// and shows neither the constant nor its curve nor a time.
inline bool nothingPassedBeforeTheFit(float fittedCoefficient)
{
    return fittedCoefficient == 0.0f;
}

inline constexpr Texts nothingPassed{"За 5 с ни одна частица не прошла\nв отверстие: оценивать нечего",
                                     "No disc passed the hole in 5 s:\nnothing to fit"};

inline std::string nothingPassedText(Language language)
{
    return inLanguage(nothingPassed, language);
}
