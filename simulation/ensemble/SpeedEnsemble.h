#pragma once

#include "CommandLine.h"
#include "EnsembleOptions.h"
#include "SpeedRun.h"

#include <vector>

// The speed demonstration's ensemble: the window's agreement time, and the
// relaxation of the mean fourth moment ratio, whose time is set by the
// collisions alone and scales with the mean free time.
void reportSpeedEnsemble(const EnsembleOptions& o, const ParameterValues& p,
                         const std::vector<SpeedRunResult>& runs);

// The runner's entry for the speed demonstration.
int runSpeedEnsemble(const EnsembleOptions& o, const ParameterValues& p);
