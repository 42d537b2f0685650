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

// What the launcher does on this system before its window is made, once the
// application exists. On Windows: it reads its pictures, and starts the
// simulation program, from its own run-time folder, whatever folder a
// shortcut starts it in; the demonstrations run there, or where that folder
// cannot be written (an install for every user under Program Files) in the
// user's own folder (workingfolder.h); and it writes in the font the
// demonstrations carry where the system's is missing (carriedfont.h).
// Nothing on Linux, where the starter script lays out the user's folder and
// the desktop chooses the fonts.
void PrepareForThisSystem();
