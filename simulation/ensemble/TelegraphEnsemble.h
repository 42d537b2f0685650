#pragma once

#include "CommandLine.h"
#include "EnsembleOptions.h"
#include "EnsembleStatistics.h"
#include "TelegraphRun.h"

#include <vector>

// The mean stay the window shows at `seconds` into each run, with its
// standard error, beside the long-run values it measures: the run's own at
// its end (the same gas watched much longer) and the pooled one of all runs.
struct StayCoverage {
    double seconds = 0;
    std::vector<double> values, errors, ownLongRun;  // of the runs with a change by then
    std::size_t unchanged = 0;                       // runs without one
    // The share a true standard error covers of the run's own value at the
    // end: the two estimates share the first `seconds` of the run, so they
    // differ by sigma sqrt(1 - seconds / end).
    double expectedOwnShare = 0;
};
StayCoverage stayCoverage(const std::vector<TelegraphRunResult>& runs, double seconds);

// The watch times of a run of `runSeconds`: a minute and five, where the run
// is at least five times longer, and the run's end otherwise.
std::vector<double> stayWatchTimes(double runSeconds);

// The telegraph's ensemble: the signal tick by tick and the dwell times on
// each side beside the switching rate of kinetic theory.
struct TelegraphEnsemble {
    std::vector<double> times;
    TickBand band;
    std::vector<double> left, right, both;
    SideChanges changes;
    std::vector<StayCoverage> stays;  // at the watch times within the runs
};
TelegraphEnsemble reduceTelegraphRuns(const std::vector<TelegraphRunResult>& runs);

// The report on standard output and the ensemble's files; `nu` is the
// switching rate of the theory, per second.
void reportTelegraphEnsemble(const EnsembleOptions& o, const TelegraphEnsemble& e, double nu);

// The runner's entry for the telegraph.
int runTelegraphEnsemble(const EnsembleOptions& o, const ParameterValues& p);
