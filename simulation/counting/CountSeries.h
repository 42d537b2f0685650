#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// What series of counts, taken at equal ticks, tell of the stationary
// process behind them, from the series alone: the variance of one count and
// the integrated correlation time tau (the area under the counts'
// autocorrelation, the 1/e time of an exponential one), each with a standard
// error. Neighbouring counts are correlated, so n ticks hold only about
// n / (2 tau) independent counts, and the values and their errors take that
// into account. Derivations:
// docs/physics.md, "What one run can say".
namespace countseries {

using Series = std::vector<std::uint64_t>;

// The lags summed, 1 .. W, are given: windowFactor times the correlation
// time the process is expected to have. A window chosen from the noisy series
// itself would close early just where the series happens to decorrelate
// fast, and bias what a short series shows. The window may take at most
// mostWindowShare of the series: wider, the correction for the counts' own
// mean would more than triple the variance, and before that the series says
// too little.
inline constexpr double windowFactor = 4;
inline constexpr double mostWindowShare = 1.0 / 3;

// The window for a process expected to decorrelate in `expectedTicks`.
inline std::size_t windowFor(double expectedTicks)
{
    return expectedTicks > 0 && expectedTicks < 1e6
               ? static_cast<std::size_t>(std::ceil(windowFactor * expectedTicks))
               : 0;
}

struct SeriesEstimate {
    std::size_t length = 0;          // n, the counts used
    double mean = 0;
    double variance = 0;             // of one count, corrected for the mean's own error
    double varianceError = 0;        // one standard error
    double integratedTime = 0;       // ticks: 1/2 + rho_1 + ... + rho_W
    double integratedTimeError = 0;  // ticks, one standard error
    std::size_t window = 0;          // W; 0 when not estimated
    bool estimated() const { return window > 0; }
};

// The estimate from one series, or from several of one process pooled about
// one mean, summing lags up to `window`; not estimated() while `window` is
// more than mostWindowShare of the shortest series, or the counts do not vary.
SeriesEstimate estimateSeries(const std::vector<Series>& runs, std::size_t window);
SeriesEstimate estimateSeries(const Series& series, std::size_t window);

}  // namespace countseries
