#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

// How often a value shown with its standard error, value ± error, covers the
// value it measures, over many runs; a Gaussian error claims 68.3 %.
inline constexpr double oneSigmaShare = 0.682689;

struct Coverage {
    std::size_t covered = 0;
    std::size_t runs = 0;
    double share() const { return runs ? double(covered) / double(runs) : 0; }
    // The scatter of the share over this many runs if the claim holds:
    // binomial, sqrt(q (1 - q) / R).
    double claimedScatter() const
    {
        return runs ? std::sqrt(oneSigmaShare * (1 - oneSigmaShare) / double(runs)) : 0;
    }
};

// The runs whose `values[k]` ± `errors[k]` contains `truth`; a run whose
// error is not finite is counted and covers nothing.
Coverage coverageOf(const std::vector<double>& values, const std::vector<double>& errors,
                    double truth);

// The same, each run against a value of its own, `truths[k]`.
Coverage coverageOf(const std::vector<double>& values, const std::vector<double>& errors,
                    const std::vector<double>& truths);

// The share the same intervals cover for the ideal models, summed exactly
// over their laws (where the ±1σ of a count is only a Gaussian's at large
// counts): independent discs, each still in the small volume with the
// chance `p`, for the decay constant -ln(n/N)/t ± sqrt((N - n)/(N n))/t; each
// arrived with the chance `p`, for the arrival rate m/t ± sqrt(m (N - m)/N)/t;
// side changes at a constant rate, a Poisson count of mean `mu`, for the
// mean stay T/D ± (T/D)/sqrt(D) of the runs with a change.
double idealDecayCoverage(std::size_t particleCount, double p);
double idealArrivalCoverage(std::size_t particleCount, double p);
double idealStayCoverage(double mu);

// "271 of 400 runs (0.678; a true ±1σ: 0.683 ± 0.023)".
std::string coverageText(const Coverage& c);
