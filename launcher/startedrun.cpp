#include "startedrun.h"

#include "DemonstrationLock.h"
#include "platform.h"
#include "workingfolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

namespace {

struct StartedRun {
    qint64 pid = 0;
    QString folder;       // the working folder it was started in
    QElapsedTimer since;  // invalid before the first start
};

StartedRun LAST_STARTED_RUN;

} // namespace

void NoteStartedRun(qint64 pid)
{
    LAST_STARTED_RUN.pid = pid;
    LAST_STARTED_RUN.folder = DemonstrationFolder();
    LAST_STARTED_RUN.since.start();
}

bool StartingDemonstration()
{
    const StartedRun &run = LAST_STARTED_RUN;
    if (!run.since.isValid() || run.folder != DemonstrationFolder())
        return false;
    if (run.since.elapsed() < QApplication::doubleClickInterval())
        return true;
    // Once it holds the lock (its window is coming up, open, or has closed
    // and it is ending) it has started.
    if (run.since.elapsed() > STARTING_LIMIT_MS || demonstrationFilesInUse(DemonstrationLockPath()))
        return false;
    return ProcessRuns(run.pid);
}
