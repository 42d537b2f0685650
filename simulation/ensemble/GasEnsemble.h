#pragma once

#include "CommandLine.h"
#include "DecayTheory.h"
#include "CollisionTheory.h"
#include "EnsembleOptions.h"
#include "EnsembleStatistics.h"
#include "GasFlow.h"
#include "GasRun.h"
#include "Vessel.h"

#include <cstddef>
#include <string>
#include <vector>

// The ensembles of the demonstrations in the vessel (decay and arrivals):
// the window's fit and deviation time over the runs, the rate of the
// ensemble mean and the flow through the hole beside the vessel's kinetic
// theory.

// The fit tick: the first counting tick of the fifth whole second.
extern const double fitTime;
// The count lags the flow through the hole by the time a disc takes to
// cross the partition (about half a second): the rate of the ensemble mean
// is taken from the second counting tick after the start to the fit tick.
extern const double rateWindowStart;

// What differs between the decay and the arrival demonstration.
struct GasMode {
    std::string name;
    std::string coefficientName;
    std::string countLabel;
    bool countsSmallVolume;
};

// What the runs of a gas demonstration show together.
struct GasEnsemble {
    std::size_t runs = 0;
    std::vector<double> times;
    TickBand band;
    std::vector<std::vector<double>> series;  // each run's counts
    std::vector<double> fitted;      // of the runs that reached the fit
    std::vector<double> fittedErrors;  // the standard error each of them shows
    std::vector<double> deviations;  // of the runs whose window reports one
    std::vector<double> smallMeanSquareSpeed;  // (px/s)^2 at each tick
    GasFlow flow;                    // in the rate's window
    std::vector<double> startNeighbours;  // overlapping neighbours per disc, each run
    std::vector<double> earlyCollisions;  // per disc by the rate window's start, each run
    std::size_t leftVessel = 0;           // discs outside the vessel at the end, all runs
};
GasEnsemble reduceGasRuns(const std::vector<GasRunResult>& runs, const Vessel& vessel);

// The vessel's kinetic theory for these values: the dilute theory of both
// velocity laws, the one that applies in the rate's window, and what it
// expects at each tick.
struct GasTheory {
    DecayTheory square, relaxed;  // per frame
    VelocityRegime regime;
    const DecayTheory& applying() const
    {
        return regime.law == Velocities::Relaxed ? relaxed : square;
    }
    double share;                  // of the room that the small volume's count holds
    std::vector<double> expected;  // the mode's count at each tick
    std::vector<double> smallMeanSquareSpeed;  // (px/s)^2, losing the fast discs first
};
GasTheory gasTheory(const Vessel& vessel, const ParameterValues& p, const GasMode& mode,
                    const std::vector<double>& times, Encounters encounters);

// The count the mode settles at: its share of the room.
double equilibriumCount(const GasMode& mode, double particleCount, double smallShare);

// The report on standard output and the ensemble's files.
void reportGasEnsemble(const EnsembleOptions& o, const ParameterValues& p, const GasMode& mode,
                       const GasEnsemble& e, const GasTheory& theory);

// The hole's passing width for single discs, measured for both velocity
// laws beside the model of the theory (--passage).
int measurePassage(const EnsembleOptions& o, const ParameterValues& p);

// The runner's entries for the two demonstrations.
int runDecayEnsemble(const EnsembleOptions& o, const ParameterValues& p);
int runArrivalEnsemble(const EnsembleOptions& o, const ParameterValues& p);
