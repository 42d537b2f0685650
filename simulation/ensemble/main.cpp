// molsim-ensemble: runs a demonstration many times without a window, faster
// than real time on all cores, and compares what the runs show with kinetic
// theory. See EnsembleOptions.h for the command line.
#include "DemonstrationTable.h"
#include "EnsembleOptions.h"
#include "FluctuationEnsemble.h"
#include "GasEnsemble.h"
#include "SimulationCommandLine.h"
#include "SpeedEnsemble.h"
#include "TelegraphEnsemble.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// The exit status for arguments that cannot be run; help and the list end with 0.
constexpr int usageStatus = 2;

// The ensemble of each kind of demonstration (see runsOfTheTable).
using EnsembleRun = int (*)(const EnsembleOptions&, const ParameterValues&);
// Evaluated while compiling, for the constexpr table below. A kind in the table without a case
// would reach the throw, which is not allowed in a constant expression, so the build stops instead
// of the program.
constexpr EnsembleRun ensembleOf(RunKind kind)
{
    switch (kind) {
    case RunKind::Decay:
        return runDecayEnsemble;
    case RunKind::Telegraph:
        return runTelegraphEnsemble;
    case RunKind::Arrival:
        return runArrivalEnsemble;
    case RunKind::Speed:
        return runSpeedEnsemble;
    case RunKind::Fluctuation:
        return runFluctuationEnsemble;
    }
    throw "the runner has no ensemble for this kind";
}
// Holds the entry functions in the order of the demonstration table, so that a row number picks
// the right one.
constexpr auto ensembleRuns = runsOfTheTable(ensembleOf);

}  // namespace

int main(int argc, char* argv[])
{
    const ParsedOptions parsed = parseEnsembleOptions(std::vector<std::string>(argv, argv + argc));
    if (parsed.action == ParsedOptions::Action::Help) {
        std::cout << ensembleUsage();
        return 0;
    }
    if (parsed.action == ParsedOptions::Action::List) {
        std::cout << demonstrationList();
        return 0;
    }
    if (parsed.action == ParsedOptions::Action::Error) {
        std::cerr << "molsim-ensemble: " << parsed.error << '\n' << ensembleUsage();
        return usageStatus;
    }
    const EnsembleOptions& o = parsed.options;
    // The simulation's parser is given a whole argument list, so a program name takes the first
    // place, as in argv, and the mode's arguments follow it.
    std::vector<std::string> simulationArguments{"Molsim_project"};
    simulationArguments.insert(simulationArguments.end(), o.modeArguments.begin(),
                               o.modeArguments.end());
    const CommandLine commandLine = parseSimulationCommandLine(simulationArguments);
    if (commandLine.action == CommandLine::Action::Error) {
        std::cerr << "molsim-ensemble: " << commandLine.error << '\n';
        return usageStatus;
    }
    // This outcome is told apart from an error and prints a message of its own, since the parser's
    // error text is not used for it.
    if (commandLine.action == CommandLine::Action::QuietExit) {
        std::cerr << "molsim-ensemble: the demonstration's arguments are not those of a mode\n"
                  << ensembleUsage();
        return usageStatus;
    }
    // The demonstration may be dereferenced only here, after the outcomes that carry no mode to
    // run have returned. The row and the table index must come from the same table.
    return ensembleRuns[rowOf(*commandLine.demonstration)](o, commandLine.values);
}
