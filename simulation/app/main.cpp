// Molsim_project: reads the demonstration and its parameters from the
// command line, opens the simulation window on its own thread and refreshes
// the plot on the main thread until the window is closed.
#include "AtomDecayAnimation.h"
#include "CommandLine.h"
#include "DemonstrationLock.h"
#include "DemonstrationTexts.h"
#include "PoissonAnimation.h"
#include "TelegraphAnimation.h"
#include "WindowSystem.h"

#include <cstdlib>
#include <iostream>
#include <new>
#include <thread>

namespace {

constexpr std::size_t frameRate = 30;
constexpr int unusableArgumentStatus = 2;
constexpr int noDisplayStatus = 1;
constexpr int alreadyRunningStatus = 3;

template <class Animation>
void runAnimation(Animation& animation)
{
    animation.run.windowThread = std::thread(&Animation::runWindow, &animation);
    animation.refreshPlot();
}

template <class Animation>
void runGasAnimation(const CommandLine::GasParameters& p, Language language)
{
    Animation animation(frameRate, p.particleCount, p.particleRadius, p.maxInitialSpeed,
                        p.smallVolumeFraction, p.holeFraction, language);
    runAnimation(animation);
}

}  // namespace

int main(int argc, char* argv[])
{
    initialiseWindowSystem();
    const std::vector<std::string> arguments(argv, argv + argc);
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.action == CommandLine::Action::QuietExit)
        return 0;
    if (commandLine.action == CommandLine::Action::Error) {
        std::cerr << "Molsim_project: " << commandLine.error << '\n';
        return unusableArgumentStatus;
    }
    // One demonstration per working folder: a second one leaves before it
    // touches a file.
    const DemonstrationLock lock;
    if (lock.state() == DemonstrationLock::State::Busy) {
        std::cerr << "Molsim_project: a demonstration is already running in this folder; "
                     "close its window to start a new one\n";
        return alreadyRunningStatus;
    }
    const DisplayConnection display;
    if (!display.isOpen()) {
        std::cerr << "Molsim_project: no display to open the window on\n";
        return noDisplayStatus;
    }

    const Language language = languageNamed(std::getenv("MOLBOX_LANG"));
    try {
        switch (commandLine.mode) {
        case 1:
            runGasAnimation<AtomDecayAnimation>(commandLine.gas, language);
            break;
        case 2: {
            const CommandLine::TelegraphParameters& p = commandLine.telegraph;
            TelegraphAnimation animation(frameRate, p.particleRadius, p.speed, p.holeFraction,
                                         language);
            runAnimation(animation);
            break;
        }
        case 3:
            runGasAnimation<PoissonAnimation>(commandLine.gas, language);
            break;
        default:
            break;
        }
    } catch (const std::bad_alloc&) {
        std::cerr << "Molsim_project: "
                  << unusableArgumentMessage(arguments, 2, "asks for more particles than fit in memory")
                  << '\n';
        return unusableArgumentStatus;
    }
    return 0;
}
