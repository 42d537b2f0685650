/*
 * Launches one child process at a time and tracks it by its id, where zero means there is nothing
 * to reap. Starting, polling and waiting all collect an ended child through waitForChild, and
 * reaped then records its status and clears the id. No thread watches the child, so its end is
 * noticed only when one of these calls asks.
 */
#include "GnuplotProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

constexpr const char* nullDevice = "/dev/null";

// Standard input, output and error of the child on the null device.
struct SilentStreams {
    posix_spawn_file_actions_t actions;

    SilentStreams()
    {
        posix_spawn_file_actions_init(&actions);
        // These opens are carried out in the child, so the caller's own streams stay as they are.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, nullDevice, O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, nullDevice, O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, nullDevice, O_WRONLY, 0);
    }
    ~SilentStreams() { posix_spawn_file_actions_destroy(&actions); }
};

// The child starts with no signals blocked, whatever the calling thread blocks.
struct CleanSignals {
    posix_spawnattr_t attributes;

    CleanSignals()
    {
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setsigmask(&attributes, &none);
        // Without this flag the spawn ignores the mask set above.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    }
    ~CleanSignals() { posix_spawnattr_destroy(&attributes); }
};

// waitpid, repeated when a signal interrupts it.
pid_t waitForChild(pid_t child, int* status, int options)
{
    pid_t reaped = 0;
    do {
        reaped = waitpid(child, status, options);
    } while (reaped < 0 && errno == EINTR);
    return reaped;
}

} // namespace

GnuplotLocation locateGnuplot()
{
    GnuplotLocation location;
    location.placesLookedAt.push_back(gnuplotProgramPath);
    if (access(gnuplotProgramPath.c_str(), X_OK) == 0)
        location.program = gnuplotProgramPath;
    return location;
}

GnuplotProcess::GnuplotProcess(std::string scriptPath, std::string programPath)
    : scriptPath(std::move(scriptPath)), programPath(std::move(programPath))
{
}

GnuplotProcess::~GnuplotProcess()
{
    // Polls once without blocking; a child still running is neither stopped nor waited for.
    isRunning();
}

GnuplotProcess::StartResult GnuplotProcess::start()
{
    // This also reaps an ended child, before its id is overwritten below.
    if (isRunning())
        return StartResult::StillRunning;

    SilentStreams streams;
    CleanSignals signals;
    char* const arguments[] = {programPath.data(), scriptPath.data(), nullptr};
    pid_t started = 0;
    if (posix_spawn(&started, programPath.c_str(), &streams.actions, &signals.attributes,
                    arguments, environ) != 0)
        return StartResult::Failed;
    child = started;
    // Cleared only after a successful spawn, so a failed start keeps the previous status.
    lastStatus.reset();
    return StartResult::Started;
}

void GnuplotProcess::reaped(int status)
{
    // The exit code is defined only for a normal exit: exit(1) gives 1, SIGKILL gives -1.
    lastStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    child = 0;
}

bool GnuplotProcess::isRunning()
{
    if (child == 0)
        return false;
    int status = 0;
    // With WNOHANG, 0 means the child has not ended yet.
    const pid_t ended = waitForChild(child, &status, WNOHANG);
    if (ended == 0)
        return true;
    if (ended > 0)
        reaped(status);
    else
        child = 0;  // not our child any more; nothing to learn
    return false;
}

int GnuplotProcess::waitForExit()
{
    if (child == 0)
        return -1;
    int status = 0;
    if (waitForChild(child, &status, 0) <= 0) {
        child = 0;
        return -1;
    }
    reaped(status);
    return *lastStatus;
}

void GnuplotProcess::finish(std::chrono::milliseconds limit)
{
    constexpr std::chrono::milliseconds pollInterval{10};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (isRunning()) {
        // Checked between 10 ms sleeps, so a limit of 25 ms runs out at the poll near 30 ms.
        if (std::chrono::steady_clock::now() >= deadline) {
            // The child is still unreaped, so its id cannot yet belong to another process.
            kill(child, SIGKILL);
            waitForExit();
            return;
        }
        std::this_thread::sleep_for(pollInterval);
    }
}
