#pragma once
// Whether a process the launcher started still runs: the launcher's platform
// layer, processruns.cpp on Linux and processrunswindows.cpp on Windows
// (chosen in CMakeLists.txt).

#include <QtGlobal>

// True while the process with this id runs.
bool ProcessRuns(qint64 pid);
