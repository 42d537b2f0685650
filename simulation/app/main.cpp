// Molsim_project: reads the demonstration and its parameters from the
// command line, opens the simulation window on its own thread and refreshes
// the plot on the main thread until the window is closed.
#include "AtomDecayAnimation.h"
#include "AnimationTime.h"
#include "SimulationCommandLine.h"
#include "DemonstrationLock.h"
#include "DemonstrationTable.h"
#include "DemonstrationTexts.h"
#include "FluctuationAnimation.h"
#include "PoissonAnimation.h"
#include "SpeedAnimation.h"
#include "TelegraphAnimation.h"
#include "VesselFill.h"
#include "VesselHeight.h"
#include "WindowSystem.h"

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <new>
#include <sstream>
#include <system_error>
#include <thread>

namespace {

constexpr int unusableArgumentStatus = 2;
constexpr int failureStatus = 1;
constexpr int alreadyRunningStatus = 3;

// Starts the window thread and refreshes the plot on this thread until the
// window has been closed. A window thread that cannot be started ends the
// run before it begins, with a message.
template <class Animation>
int runAnimation(Animation& animation, const DemonstrationLock& lock)
{
    // Once the window closes the launcher may start the next run; it waits
    // only for this program to let go of the files.
    animation.run.windowClosing = [&lock] { lock.windowClosed(); };
    try {
        animation.run.windowThread = std::thread(&Animation::runWindow, &animation);
    } catch (const std::system_error& e) {
        std::cerr << "Molsim_project: the window thread could not be started: " << e.what()
                  << '\n';
        return failureStatus;
    }
    animation.refreshPlot();
    return 0;
}

template <class Animation>
int runGasAnimation(const ParameterValues& p, Language language, const DemonstrationLock& lock)
{
    Animation animation(primaryMonitor(), frameRate, p.particleCount, p.particleRadius, p.speed,
                        p.smallVolumeFraction, p.holeFraction, language);
    return runAnimation(animation, lock);
}

int runTelegraphAnimation(const ParameterValues& p, Language language,
                          const DemonstrationLock& lock)
{
    TelegraphAnimation animation(primaryMonitor(), frameRate, p.particleRadius, p.speed,
                                 p.holeFraction, language);
    return runAnimation(animation, lock);
}

int runSpeedAnimation(const ParameterValues& p, Language language, const DemonstrationLock& lock)
{
    SpeedAnimation animation(primaryMonitor(), frameRate, p.particleCount, p.particleRadius, p.speed,
                             language);
    return runAnimation(animation, lock);
}

// The animation of each kind of demonstration (see runsOfTheTable).
using AnimationRun = int (*)(const ParameterValues&, Language, const DemonstrationLock&);
constexpr AnimationRun animationOf(RunKind kind)
{
    switch (kind) {
    case RunKind::Decay:
        return runGasAnimation<AtomDecayAnimation>;
    case RunKind::Telegraph:
        return runTelegraphAnimation;
    case RunKind::Arrival:
        return runGasAnimation<PoissonAnimation>;
    case RunKind::Speed:
        return runSpeedAnimation;
    case RunKind::Fluctuation:
        return runGasAnimation<FluctuationAnimation>;
    }
    throw "the simulation program has no animation for this kind";
}
constexpr auto runs = runsOfTheTable(animationOf);

// The discs of a demonstration that fills its whole vessel leave one another
// no room to start apart on this screen: the largest radius that does.
struct NoRoomToStartApart {
    double largestRadius;
};

void checkDiscsStartApart(const Demonstration& d, const ParameterValues& p)
{
    if (d.fitCheck != FitCheck::WholeVessel)
        return;
    const MonitorArea monitor = primaryMonitor();
    const double height = vesselHeight(monitor.width, monitor.height);
    const double smallVolume = vesselSmallVolume(d, p.smallVolumeFraction);
    if (!discsStartApart(p.particleCount, p.particleRadius, height, smallVolume))
        throw NoRoomToStartApart{largestStartingRadius(p.particleCount, height, smallVolume)};
}

int runDemonstration(const CommandLine& commandLine, Language language,
                     const DemonstrationLock& lock)
{
    checkDiscsStartApart(*commandLine.demonstration, commandLine.values);
    return runs[rowOf(*commandLine.demonstration)](commandLine.values, language, lock);
}

// The argument whose value sets the number of particles: the count, or the
// telegraph's radius.
std::size_t particleNumberArgument(const Demonstration& demonstration)
{
    const std::size_t count = argumentPosition(demonstration, Parameter::Count);
    return count ? count : argumentPosition(demonstration, Parameter::Radius);
}

}  // namespace

int main(int argc, char* argv[])
{
    initialiseWindowSystem();
    const std::vector<std::string> arguments(argv, argv + argc);
    const CommandLine commandLine = parseSimulationCommandLine(arguments);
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
        return failureStatus;
    }

    const Language language = languageNamed(std::getenv("MOLBOX_LANG"));
    try {
        return runDemonstration(commandLine, language, lock);
    } catch (const ParticlesDoNotFit&) {
        std::cerr << "Molsim_project: "
                  << unusableArgumentMessage(arguments,
                                             particleNumberArgument(*commandLine.demonstration),
                                             "asks for more particles than fit in memory")
                  << '\n';
        return unusableArgumentStatus;
    } catch (const NoRoomToStartApart& noRoom) {
        std::ostringstream why;
        why.imbue(std::locale::classic());
        why << "leaves the discs no room to start apart on this screen (at most "
            << std::fixed << std::setprecision(2) << noRoom.largestRadius << ")";
        std::cerr << "Molsim_project: "
                  << unusableArgumentMessage(
                         arguments,
                         argumentPosition(*commandLine.demonstration, Parameter::Radius),
                         why.str())
                  << '\n';
        return unusableArgumentStatus;
    } catch (const std::bad_alloc&) {
        std::cerr << "Molsim_project: out of memory\n";
        return failureStatus;
    }
}
