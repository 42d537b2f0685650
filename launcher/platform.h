#pragma once
// The launcher's platform layer: platformlinux.cpp on Linux and
// platformwindows.cpp on Windows (chosen in CMakeLists.txt).

#include <QString>
#include <QtGlobal>

// True while the process with this id runs.
bool ProcessRuns(qint64 pid);

// The user's own folder on this system: %LOCALAPPDATA%\Molbox on Windows;
// "" elsewhere (Linux's starter lays out its own).
QString UserFolder();
