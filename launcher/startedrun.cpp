#include "startedrun.h"

#include "DemonstrationLock.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#endif

namespace {

struct StartedRun {
    qint64 pid = 0;
    QString folder;       // the working folder it was started in
    QElapsedTimer since;  // invalid before the first start
};

StartedRun LAST_STARTED_RUN;

bool processRuns(qint64 pid)
{
#ifdef _WIN32
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return false;
    const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
#else
    return kill(static_cast<pid_t>(pid), 0) == 0;
#endif
}

} // namespace

void NoteStartedRun(qint64 pid)
{
    LAST_STARTED_RUN.pid = pid;
    LAST_STARTED_RUN.folder = QDir::currentPath();
    LAST_STARTED_RUN.since.start();
}

bool StartingDemonstration()
{
    const StartedRun &run = LAST_STARTED_RUN;
    if (!run.since.isValid() || run.folder != QDir::currentPath())
        return false;
    if (run.since.elapsed() < QApplication::doubleClickInterval())
        return true;
    // Once it holds the lock (its window is coming up, open, or has closed
    // and it is ending) it has started.
    if (run.since.elapsed() > STARTING_LIMIT_MS || demonstrationFilesInUse())
        return false;
    return processRuns(run.pid);
}
