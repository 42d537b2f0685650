/*
 * Reduces values and time series from many runs to means, spreads, slopes and standard errors. The
 * tick band and the batch error rest on meanAndSpread, and both rate functions pick their points
 * and leave the fit to leastSquaresSlope. Nothing is kept between calls. Input too small for an
 * answer gives zeros or an empty result, so a caller has to tell such a 0 from a measured one
 * itself.
 */
#include "EnsembleStatistics.h"

#include <algorithm>
#include <cmath>

MeanAndSpread meanAndSpread(const std::vector<double>& values)
{
    MeanAndSpread m;
    m.count = values.size();
    if (values.empty())
        return m;
    double sum = 0;
    for (double v : values)
        sum += v;
    m.mean = sum / static_cast<double>(m.count);
    if (m.count < 2)
        return m;
    double squares = 0;
    for (double v : values)
        squares += (v - m.mean) * (v - m.mean);
    // Dividing by one less than the count gives the sample deviation: 2, 4 and 6 have mean 4 and
    // squares 8, so sd is the root of 8 / 2, which is 2. A single value has returned above with sd
    // 0.
    m.sd = std::sqrt(squares / static_cast<double>(m.count - 1));
    return m;
}

TickBand tickBand(const std::vector<std::vector<double>>& series)
{
    TickBand band;
    if (series.empty())
        return band;
    // The first run sets the number of ticks; a shorter run after it would be read past its end.
    const std::size_t ticks = series.front().size();
    std::vector<double> column(series.size());
    for (std::size_t i = 0; i < ticks; ++i) {
        for (std::size_t k = 0; k < series.size(); ++k)
            column[k] = series[k][i];
        const MeanAndSpread m = meanAndSpread(column);
        band.mean.push_back(m.mean);
        band.sd.push_back(m.sd);
        band.min.push_back(*std::min_element(column.begin(), column.end()));
        band.max.push_back(*std::max_element(column.begin(), column.end()));
    }
    return band;
}

double leastSquaresSlope(const std::vector<double>& x, const std::vector<double>& y)
{
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 2)
        return 0;
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < n; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= static_cast<double>(n);
    my /= static_cast<double>(n);
    double xy = 0, xx = 0;
    for (std::size_t i = 0; i < n; ++i) {
        xy += (x[i] - mx) * (y[i] - my);
        xx += (x[i] - mx) * (x[i] - mx);
    }
    // The sum xx is 0 when the x values are equal, where no slope exists, and the result is then
    // 0.
    return xx > 0 ? xy / xx : 0;
}

double decayRateOfMean(const std::vector<double>& times, const std::vector<double>& counts,
                       TimeWindow window)
{
    std::vector<double> t, y;
    for (std::size_t i = 0; i < times.size() && i < counts.size(); ++i)
        if (window.from <= times[i] && times[i] <= window.until && counts[i] > 0) {
            t.push_back(times[i]);
            // A count N exp(-k t) turns into -ln N + k t, so the slope is the rate k itself.
            // Counts of 100 at 0 s and 50 at 1 s give 0.693 per second.
            y.push_back(-std::log(counts[i]));
        }
    return leastSquaresSlope(t, y);
}

double growthRateOfMean(const std::vector<double>& times, const std::vector<double>& counts,
                        TimeWindow window)
{
    std::vector<double> t, y;
    for (std::size_t i = 0; i < times.size() && i < counts.size(); ++i)
        if (window.from <= times[i] && times[i] <= window.until) {
            t.push_back(times[i]);
            y.push_back(counts[i]);
        }
    return leastSquaresSlope(t, y);
}

DwellHistogram dwellHistogram(const std::vector<double>& dwells, double rate, double binWidth,
                              std::size_t binCount)
{
    DwellHistogram h;
    h.binWidth = binWidth;
    h.observed.assign(binCount, 0);
    for (double d : dwells) {
        // The cast truncates: with bins 2 wide, a dwell of 5 falls in bin 2, from 4 to 6. Dwells
        // past the last bin are not counted in any. Dwells must not be negative and the width must
        // be above 0.
        const auto bin = static_cast<std::size_t>(d / binWidth);
        if (bin < binCount)
            ++h.observed[bin];
    }
    // The total includes the dwells past the last bin, as the law is spread over all times; the
    // expected counts therefore add up to less than the total.
    const double total = static_cast<double>(dwells.size());
    for (std::size_t i = 0; i < binCount; ++i) {
        const double from = binWidth * static_cast<double>(i);
        h.expected.push_back(total * (std::exp(-rate * from) - std::exp(-rate * (from + binWidth))));
    }
    return h;
}

Ratio ratioOfSums(const std::vector<double>& a, const std::vector<double>& b)
{
    Ratio r;
    const std::size_t n = std::min(a.size(), b.size());
    double sa = 0, sb = 0;
    for (std::size_t k = 0; k < n; ++k) {
        sa += a[k];
        sb += b[k];
    }
    if (sb == 0)
        return r;
    r.value = sa / sb;
    if (n < 2)
        return r;
    // The deviations of a from value * b measure how far single runs stray from the common ratio.
    // For a = 1, 3 and b = 2, 2 the ratio is 1, the deviations are -1 and 1, and the error is
    // sqrt(2 * 2 / 1) / 4 = 0.5.
    double squares = 0;
    for (std::size_t k = 0; k < n; ++k)
        squares += (a[k] - r.value * b[k]) * (a[k] - r.value * b[k]);
    r.standardError = std::sqrt(squares * static_cast<double>(n) / static_cast<double>(n - 1)) /
                      std::fabs(sb);
    return r;
}

double batchStandardError(const std::vector<std::vector<double>>& series, std::size_t batches,
                          const std::function<double(const std::vector<double>& mean)>& quantity)
{
    // Integer division leaves out the remainder: 47 runs in 20 batches make groups of 2, and the
    // last 7 runs are not used.
    const std::size_t size = batches ? series.size() / batches : 0;
    if (batches < 2 || size == 0)
        return 0;
    std::vector<double> values;
    for (std::size_t b = 0; b < batches; ++b) {
        const std::vector<std::vector<double>> group(
            series.begin() + static_cast<std::ptrdiff_t>(b * size),
            series.begin() + static_cast<std::ptrdiff_t>((b + 1) * size));
        values.push_back(quantity(tickBand(group).mean));
    }
    return meanAndSpread(values).sd / std::sqrt(static_cast<double>(batches));
}
