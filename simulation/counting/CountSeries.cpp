#include "CountSeries.h"

#include <algorithm>
#include <cmath>

namespace countseries {

namespace {

struct Pooled {
    const std::vector<Series>& runs;
    double n = 0;  // counts in all runs
    double mean = 0;
    std::size_t shortest = 0;

    explicit Pooled(const std::vector<Series>& r) : runs(r)
    {
        double sum = 0;
        shortest = runs.empty() ? 0 : runs.front().size();
        for (const Series& s : runs) {
            for (std::uint64_t c : s)
                sum += double(c);
            n += double(s.size());
            shortest = std::min(shortest, s.size());
        }
        mean = n > 0 ? sum / n : 0;
    }

    // C_k: the mean product of deviations from the mean k ticks apart.
    double autocovariance(std::size_t k) const
    {
        double sum = 0, pairs = 0;
        for (const Series& s : runs)
            for (std::size_t i = 0; i + k < s.size(); ++i) {
                sum += (double(s[i]) - mean) * (double(s[i + k]) - mean);
                ++pairs;
            }
        return pairs > 0 ? sum / pairs : 0;
    }

    double fourthMoment() const
    {
        double sum = 0;
        for (const Series& s : runs)
            for (std::uint64_t c : s)
                sum += std::pow(double(c) - mean, 4);
        return sum / n;
    }
};

// Autocovariances at lags 0 .. window.
std::vector<double> windowed(const Pooled& pooled, std::size_t window)
{
    std::vector<double> c;
    for (std::size_t k = 0; k <= window; ++k)
        c.push_back(pooled.autocovariance(k));
    return c;
}

}  // namespace

// About the counts' own mean every autocovariance reads low by that mean's
// variance, 2 tau v / n, so the windowed sum C_0 + 2 (C_1 + ... + C_W),
// which estimates 2 tau v, reads low by (2W + 1) times that: divided by
// 1 - (2W + 1) / n it is right to first order, and each C_k, C_0 = v among
// them, is that mean's variance higher. The errors are those of windowed
// sums: the variance's (m4 - C_0^2 + 4 (C_1^2 + ... + C_W^2)) / n, the
// integrated time's relative variance 2 (2W + 1) / n.
SeriesEstimate estimateSeries(const std::vector<Series>& runs, std::size_t window)
{
    const Pooled pooled(runs);
    SeriesEstimate e;
    e.length = static_cast<std::size_t>(pooled.n);
    e.mean = pooled.mean;
    if (window == 0 || double(window) > mostWindowShare * double(pooled.shortest) ||
        !(pooled.autocovariance(0) > 0))
        return e;
    const std::vector<double> c = windowed(pooled, window);
    const std::size_t w = c.size() - 1;
    const double n = pooled.n;
    double sum = c[0];
    for (std::size_t k = 1; k <= w; ++k)
        sum += 2 * c[k];
    // The count's autocorrelation is positive at every lag (it relaxes), so
    // 2 tau v is at least v, however the noise of a short series falls.
    sum = std::max(sum, c[0]);
    const double meanVariance = sum / (1 - double(2 * w + 1) / n) / n;
    double squares = 0;
    for (std::size_t k = 1; k <= w; ++k)
        squares += (c[k] + meanVariance) * (c[k] + meanVariance);
    e.window = w;
    e.variance = c[0] + meanVariance;
    e.integratedTime = meanVariance * n / (2 * e.variance);
    e.varianceError = std::sqrt(
        std::max(0.0, pooled.fourthMoment() - c[0] * c[0] + 4 * squares) / n);
    e.integratedTimeError = e.integratedTime * std::sqrt(2 * double(2 * w + 1) / n);
    return e;
}

SeriesEstimate estimateSeries(const Series& series, std::size_t window)
{
    return estimateSeries(std::vector<Series>{series}, window);
}

}  // namespace countseries
