#include "platform.h"

#include <signal.h>

bool ProcessRuns(qint64 pid)
{
    return kill(static_cast<pid_t>(pid), 0) == 0;
}

QString UserFolder()
{
    return QString();
}
