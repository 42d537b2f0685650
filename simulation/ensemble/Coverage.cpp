/*
 * Compares how often measured intervals hold the true value with how often they should. coverageOf
 * counts this over actual runs, while the ideal functions sum the probabilities of the counts
 * whose interval would hold the truth, binomial for discs and Poisson for side changes.
 * coverageText sets the counted share beside the Gaussian claim.
 */
#include "Coverage.h"

#include "EnsembleFormat.h"

Coverage coverageOf(const std::vector<double>& values, const std::vector<double>& errors,
                    double truth)
{
    return coverageOf(values, errors, std::vector<double>(values.size(), truth));
}

Coverage coverageOf(const std::vector<double>& values, const std::vector<double>& errors,
                    const std::vector<double>& truths)
{
    Coverage c;
    // Stops at the shortest of the three vectors, so values without a partner are not counted as
    // runs.
    for (std::size_t k = 0; k < values.size() && k < errors.size() && k < truths.size(); ++k) {
        ++c.runs;
        if (std::isfinite(errors[k]) && std::fabs(values[k] - truths[k]) <= errors[k])
            ++c.covered;
    }
    return c;
}

namespace {

// The binomial law B(N, p) term by term: `covers(k)` for each count k
// weighed by its probability.
template <class Covers>
double binomialShare(std::size_t n, double p, Covers covers)
{
    // Keeps both logarithms below finite; the negated form also catches a NaN p.
    if (!(p > 0 && p < 1))
        return 0;
    double share = 0;
    for (std::size_t k = 0; k <= n; ++k) {
        // The weight is built from logarithms because the factorials themselves overflow a double
        // from 171! on.
        const double logWeight = std::lgamma(n + 1.0) - std::lgamma(k + 1.0) -
                                 std::lgamma(n - k + 1.0) + k * std::log(p) +
                                 (n - k) * std::log1p(-p);
        if (covers(double(k)))
            share += std::exp(logWeight);
    }
    return share;
}

}  // namespace

double idealDecayCoverage(std::size_t particleCount, double p)
{
    const double n = double(particleCount);
    return binomialShare(particleCount, p, [&](double left) {
        // The time t divides both sides and cancels. Counts of 0 and N have no usable interval and
        // count as not covered. With N = 100 and p = 0.5, 45 discs left are covered (0.105 <=
        // 0.111) and 44 are not (0.128 > 0.113).
        return left > 0 && left < n &&
               std::fabs(std::log(left / n) - std::log(p)) <= std::sqrt((n - left) / (n * left));
    });
}

double idealArrivalCoverage(std::size_t particleCount, double p)
{
    const double n = double(particleCount);
    return binomialShare(particleCount, p, [&](double arrived) {
        return arrived > 0 && arrived < n &&
               std::fabs(arrived - n * p) <= std::sqrt(arrived * (n - arrived) / n);
    });
}

double idealStayCoverage(double mu)
{
    if (!(mu > 0))
        return 0;
    double covered = 0, withChange = 0;
    const double last = 20 * mu + 100;
    for (double k = 1; k <= last; ++k) {
        const double w = std::exp(k * std::log(mu) - mu - std::lgamma(k + 1));
        withChange += w;
        // This is |T/k - T/mu| <= T/(k sqrt(k)) multiplied by k mu / T. For mu = 4, k = 3 is
        // covered (1 <= 2.31) and k = 7 is not (3 > 1.51).
        if (std::fabs(mu - k) <= mu / std::sqrt(k))
            covered += w;
    }
    // The sum starts at k = 1, so dividing by its total weight gives the share among runs with at
    // least one change.
    return withChange > 0 ? covered / withChange : 0;
}

std::string coverageText(const Coverage& c)
{
    return std::to_string(c.covered) + " of " + std::to_string(c.runs) + " runs (" +
           fixed(c.share(), 3) + "; a true ±1σ: " + fixed(oneSigmaShare, 3) + " ± " +
           fixed(c.claimedScatter(), 3) + ")";
}
