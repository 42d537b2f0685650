#pragma once

#include "PlotScript.h"
#include "TickValues.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

// What a mode policy of the gas demonstrations (DecayDemonstration,
// ArrivalDemonstration: what DecayMode or ArrivalMode counts, and its plot)
// provides to GasAnimation and the counting tick. Every member is static:
//
//   constexpr int number
//       its number in the demonstration table, which names its window's
//       texts, its statistics file and its script;
//   float initialLastCount(std::size_t particleCount)
//       the recorded value before the first counting tick;
//   std::uint64_t counted(std::uint64_t inSmallVolume, std::size_t particleCount)
//       the value a counting tick records, from the small volume's count;
//   float fit(const TickValues&)
//       the coefficient of the theoretical curve, fitted once;
//   float standardError(const TickValues&)
//       its standard error, from the same tick;
//   bool deviates(float coefficient, const TickValues&, std::ostream&)
//       whether the count has left the curve (it may report on the stream);
//   std::string script(const PlotPicture&, const std::string& statisticsPath,
//                      std::size_t particleCount, float lastCount,
//                      std::uint64_t frameCounter, std::size_t frameRate,
//                      float coefficient)
//       the gnuplot script of a refresh, drawing that statistics file.
//
// Each trait below is true when `Mode` provides one of them; GasAnimation
// checks them all, so that a policy missing one is named in the error.
namespace modePolicy {

template <class Mode, class = void>
struct hasNumber : std::false_type {};
template <class Mode>
struct hasNumber<Mode, std::enable_if_t<std::is_same_v<decltype(Mode::number), const int>>>
    : std::true_type {};

template <class Mode, class = void>
struct hasInitialLastCount : std::false_type {};
template <class Mode>
struct hasInitialLastCount<
    Mode, std::enable_if_t<std::is_same_v<
              decltype(Mode::initialLastCount(std::declval<std::size_t>())), float>>>
    : std::true_type {};

template <class Mode, class = void>
struct hasCounted : std::false_type {};
template <class Mode>
struct hasCounted<Mode, std::enable_if_t<std::is_same_v<
                            decltype(Mode::counted(std::declval<std::uint64_t>(),
                                                   std::declval<std::size_t>())),
                            std::uint64_t>>> : std::true_type {};

template <class Mode, class = void>
struct hasFit : std::false_type {};
template <class Mode>
struct hasFit<Mode, std::enable_if_t<std::is_same_v<
                        decltype(Mode::fit(std::declval<const TickValues&>())), float>>>
    : std::true_type {};

template <class Mode, class = void>
struct hasStandardError : std::false_type {};
template <class Mode>
struct hasStandardError<
    Mode, std::enable_if_t<std::is_same_v<
              decltype(Mode::standardError(std::declval<const TickValues&>())), float>>>
    : std::true_type {};

template <class Mode, class = void>
struct hasDeviates : std::false_type {};
template <class Mode>
struct hasDeviates<Mode, std::enable_if_t<std::is_same_v<
                             decltype(Mode::deviates(std::declval<float>(),
                                                     std::declval<const TickValues&>(),
                                                     std::declval<std::ostream&>())),
                             bool>>> : std::true_type {};

template <class Mode, class = void>
struct hasScript : std::false_type {};
template <class Mode>
struct hasScript<Mode, std::enable_if_t<std::is_same_v<
                           decltype(Mode::script(std::declval<const PlotPicture&>(),
                                                 std::declval<const std::string&>(),
                                                 std::declval<std::size_t>(),
                                                 std::declval<float>(),
                                                 std::declval<std::uint64_t>(),
                                                 std::declval<std::size_t>(),
                                                 std::declval<float>())),
                           std::string>>> : std::true_type {};

// Checks `Mode` member by member, each with its own message.
template <class Mode>
constexpr bool check()
{
    static_assert(hasNumber<Mode>::value, "a mode policy needs static constexpr int number");
    static_assert(hasInitialLastCount<Mode>::value,
                  "a mode policy needs static float initialLastCount(std::size_t)");
    static_assert(hasCounted<Mode>::value,
                  "a mode policy needs static std::uint64_t counted(std::uint64_t, std::size_t)");
    static_assert(hasFit<Mode>::value,
                  "a mode policy needs static float fit(const TickValues&)");
    static_assert(hasStandardError<Mode>::value,
                  "a mode policy needs static float standardError(const TickValues&)");
    static_assert(hasDeviates<Mode>::value,
                  "a mode policy needs static bool deviates(float, const TickValues&, "
                  "std::ostream&)");
    static_assert(hasScript<Mode>::value,
                  "a mode policy needs static std::string script(const PlotPicture&, "
                  "const std::string&, std::size_t, float, std::uint64_t, std::size_t, float)");
    return true;
}

}  // namespace modePolicy
