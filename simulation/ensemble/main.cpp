// molsim-ensemble: runs a demonstration many times without a window, faster
// than real time on all cores, and compares what the runs show with kinetic
// theory. See EnsembleOptions.h for the command line.
#include "DemonstrationTable.h"
#include "EnsembleOptions.h"
#include "GasEnsemble.h"
#include "SimulationCommandLine.h"
#include "SpeedEnsemble.h"
#include "TelegraphEnsemble.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int usageStatus = 2;

// What each demonstration of the table runs, in the table's order.
struct EnsembleRun {
    int number;
    int (*run)(const EnsembleOptions&, const ParameterValues&);
};
constexpr EnsembleRun ensembleRuns[] = {
    {1, runDecayEnsemble},
    {2, runTelegraphEnsemble},
    {3, runArrivalEnsemble},
    {4, runSpeedEnsemble},
};
static_assert(coversTheTable(ensembleRuns),
              "every demonstration of the table needs its ensemble run here");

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
    std::vector<std::string> simulationArguments{"Molsim_project"};
    simulationArguments.insert(simulationArguments.end(), o.modeArguments.begin(),
                               o.modeArguments.end());
    const CommandLine commandLine = parseSimulationCommandLine(simulationArguments);
    if (commandLine.action == CommandLine::Action::Error) {
        std::cerr << "molsim-ensemble: " << commandLine.error << '\n';
        return usageStatus;
    }
    if (commandLine.action == CommandLine::Action::QuietExit) {
        std::cerr << "molsim-ensemble: the demonstration's arguments are not those of a mode\n"
                  << ensembleUsage();
        return usageStatus;
    }
    return ensembleRuns[rowOf(*commandLine.demonstration)].run(o, commandLine.values);
}
