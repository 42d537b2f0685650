#pragma once

#include "RunTimePaths.h"

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// Where gnuplot was looked for, and the program found there (empty when none was).
struct GnuplotLocation {
    std::string program;
    std::vector<std::string> placesLookedAt;
};

// On Linux the delivered gnuplot. On Windows the delivered gnuplot.exe (or
// pgnuplot.exe, the name of older gnuplot versions), then gnuplot.exe on
// PATH, then the folder that gnuplot's Windows installer uses.
GnuplotLocation locateGnuplot();

// Runs gnuplot on one script file in the background: no shell, no terminal
// (on Linux standard input, output and error on /dev/null; on Windows no
// console and no window, the hidden start), and the caller never waits
// for it. At most one gnuplot runs at a time, and every finished one is
// reaped, so no processes pile up however fast the plot is refreshed.
class GnuplotProcess {
public:
    enum class StartResult { Started, StillRunning, Failed };

    explicit GnuplotProcess(std::string scriptPath, std::string programPath = gnuplotProgramPath);
    ~GnuplotProcess();
    GnuplotProcess(const GnuplotProcess&) = delete;
    GnuplotProcess& operator=(const GnuplotProcess&) = delete;

    // Starts gnuplot unless the previous one still runs. A program that is
    // missing or cannot be run gives Failed and nothing else.
    StartResult start();

    // Reaps the last gnuplot if it has ended; true while it still runs.
    bool isRunning();

    // How the last gnuplot started has ended, once it has been reaped: its
    // exit status (0 when it has written its whole picture; gnuplot ends a
    // script it rejects with 1), or -1 when a signal ended it. Nothing while
    // it runs, and before the first start.
    std::optional<int> lastExitStatus() const { return lastStatus; }

    // Blocks until the last gnuplot has ended and reaps it. Gives its exit
    // status, or -1 when none was running or it was ended by a signal.
    int waitForExit();

    // Waits up to `limit` for the last gnuplot to end, then stops it
    // (SIGKILL; on Windows TerminateProcess) if it still runs; either way it
    // is reaped.
    void finish(std::chrono::milliseconds limit);

    // The process id of the running gnuplot, or 0.
    pid_t processId() const { return child; }

private:
    std::string scriptPath;
    std::string programPath;
    pid_t child = 0;
    std::optional<int> lastStatus;
#ifdef _WIN32
    void* process = nullptr;  // the handle of the running gnuplot, which the wait needs
#endif

    void reaped(int status);
};
