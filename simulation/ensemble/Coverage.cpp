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
    for (std::size_t k = 0; k < values.size() && k < errors.size() && k < truths.size(); ++k) {
        ++c.runs;
        if (std::isfinite(errors[k]) && std::fabs(values[k] - truths[k]) <= errors[k])
            ++c.covered;
    }
    return c;
}

std::string coverageText(const Coverage& c)
{
    return std::to_string(c.covered) + " of " + std::to_string(c.runs) + " runs (" +
           fixed(c.share(), 3) + "; a true ±1σ: " + fixed(oneSigmaShare, 3) + " ± " +
           fixed(c.claimedScatter(), 3) + ")";
}
