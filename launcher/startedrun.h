#pragma once
// The demonstration the launcher has just started, from the press on
// "Запуск" until its program holds the working folder's lock (its window is
// coming up). A press meanwhile (the second press of a double click, or an
// impatient one while the program loads) is not a second request: it would
// otherwise meet the starting run and leave the message that one is running
// behind the demonstration's full-screen window.

#include <QtGlobal>

// Notes the start of the program with this process id.
void NoteStartedRun(qint64 pid);

// True while a press is part of the last start: within the double-click
// interval of it, or while its program still runs without having taken the
// lock yet, for at most STARTING_LIMIT_MS.
bool StartingDemonstration();

const int STARTING_LIMIT_MS = 10000;
