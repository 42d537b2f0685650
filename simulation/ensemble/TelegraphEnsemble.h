#pragma once

#include "CommandLine.h"
#include "EnsembleOptions.h"
#include "EnsembleStatistics.h"
#include "TelegraphRun.h"

#include <vector>

// The telegraph's ensemble: the signal tick by tick and the dwell times on
// each side beside the switching rate of kinetic theory.
struct TelegraphEnsemble {
    std::vector<double> times;
    TickBand band;
    std::vector<double> left, right, both;
    SideChanges changes;
};
TelegraphEnsemble reduceTelegraphRuns(const std::vector<TelegraphRunResult>& runs);

// The report on standard output and the ensemble's files; `nu` is the
// switching rate of the theory, per second.
void reportTelegraphEnsemble(const EnsembleOptions& o, const TelegraphEnsemble& e, double nu);

// The runner's entry for the telegraph.
int runTelegraphEnsemble(const EnsembleOptions& o, const ParameterValues& p);
