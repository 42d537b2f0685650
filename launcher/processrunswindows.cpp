/*
 * Polls a process's handle to learn whether it has ended.
 */
#include "processruns.h"

#include <windows.h>

bool ProcessRuns(qint64 pid)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return false;
    // The handle is signalled at exit, so a timeout means still running.
    const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
}
