#pragma once

#include "Demonstration.h"
#include "Language.h"
#include "MeasuredValue.h"
#include "TickValues.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

// The counting state of the decay and arrival demonstrations. `lastCount`
// and `fittedCoefficient` (`decayConstant` or `arrivalRate`) are read by the
// plot refresher; the rest belongs to the window thread.
struct CountingState {
    std::atomic<float> lastCount{0.0f};
    std::atomic<float> fittedCoefficient{notFitted};
    float fittedError = 0;  // its standard error, set with it
    bool deviationShown = false;
    std::string deviationTime;                   // shown once the deviation is found
    std::optional<std::uint64_t> previousCount;  // small-volume count of the previous tick
    Language language = Language::Russian;       // of the deviation time
};

// Counting ticks fall on every 20th frame; the fit is made at the tick of
// the fifth whole second.
inline constexpr std::uint64_t countingPeriod = 20;
inline constexpr std::uint64_t fitSecond = 5;

// The frames between counting ticks at which the plot texture is bound.
inline bool isPlotBindingFrame(std::uint64_t frame)
{
    const std::uint64_t phase = frame % countingPeriod;
    return phase == 5 || phase == 15;
}

// How often the plot of a demonstration that counts on these ticks is redrawn.
inline constexpr std::chrono::milliseconds gasRefreshPeriod{500};

// The widest deviation time the window makes room for.
inline constexpr float widestDeviationTime = 999.9f;

// "12.3 секунд" ("12.3 s"): the time with one decimal.
inline std::string deviationTimeText(float time, Language language = Language::Russian)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(1) << time << secondsUnit(language);
    return text.str();
}

// "Постоянная распада: λ = 0.044 ± 0.003 1/с": the fitted constant with its
// standard error (MeasuredValue.h), named by `symbol` and followed by its
// `unit`; empty when it is not a finite number (no particles at all).
inline std::string fittedConstantText(float value, float error, const Texts& symbol,
                                      const Texts& unit, Language language)
{
    if (!std::isfinite(value))
        return "";
    const bool english = language == Language::English;
    return (english ? symbol.english : symbol.russian) + measuredValueText(value, error) +
           (english ? unit.english : unit.russian);
}

// The part of a counting tick that needs no window and no file: fit once,
// then test the deviation until it is found. Returns what the tick knows;
// the caller records `v.counted` as the new `lastCount`.
template <class Mode>
TickValues judgeTick(CountingState& state, std::uint64_t frameCounter, std::size_t frameRate,
                     std::size_t particleCount, std::uint64_t inSmallVolume, std::ostream& out)
{
    const TickValues v{frameCounter, frameRate, particleCount,
                       Mode::counted(inSmallVolume, particleCount), state.lastCount};

    if (state.fittedCoefficient == notFitted && frameCounter / frameRate == fitSecond) {
        state.fittedError = Mode::standardError(v);
        state.fittedCoefficient = Mode::fit(v);
    }

    if (!state.deviationShown && state.fittedCoefficient != notFitted &&
        Mode::deviates(state.fittedCoefficient, v, out)) {
        state.deviationTime = deviationTimeText(v.time(), state.language);
        state.deviationShown = true;
    }
    return v;
}

// One counting tick, given the small-volume count of this frame: judge it,
// then under `plotMutex` record it, with `record(time, previousValue, value)`,
// and update `lastCount`. The window and the ensemble runner both count so;
// only what they record differs.
template <class Mode, class Record>
TickValues countingTick(CountingState& state, std::uint64_t frameCounter, std::size_t frameRate,
                        std::size_t particleCount, std::uint64_t inSmallVolume,
                        std::mutex& plotMutex, std::ostream& out, Record record)
{
    const TickValues v =
        judgeTick<Mode>(state, frameCounter, frameRate, particleCount, inSmallVolume, out);

    std::optional<std::uint64_t> previous;
    if (state.previousCount)
        previous = Mode::counted(*state.previousCount, particleCount);
    {
        std::lock_guard<std::mutex> lock(plotMutex);
        record(v.time(), previous, v.counted);
        state.lastCount = static_cast<float>(v.counted);
    }
    state.previousCount = inSmallVolume;
    return v;
}
