#pragma once
// Starting the simulation program from the demonstration page: the radius
// correction of the demonstrations that check the fit, the command line of
// each mode and the detached start in the launcher's working directory.

#include "Demonstration.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace Ui {
class MolboxGUI;
}

// The simulation program, relative to the working directory.
QString SimulationProgram();

// A parameter as the simulation program reads it: printf "%g" with 6
// significant digits and "." as the decimal separator, whatever the locale.
QString FormatParameter(double value);

// Arguments after the program name for a demonstration, from the current
// values: its number, then its arguments in the table's order.
QStringList SimulationArguments(const Demonstration &demonstration);

// Lowers PARTICLE_RADIUS to a radius that fits as the demonstration's fit
// check asks (the small volume, or the whole vessel), moves the radius slider
// and display to it and tells the user. A traced fit check writes the
// intermediate values as debug trace lines.
void CorrectRadius(Ui::MolboxGUI *ui, const Demonstration &demonstration);

// Widens HOLE_SIZE to the least hole on the slider's grid that lets the
// discs through (HoleLetsDiscsThrough), moves the hole slider and display to
// it and tells the user.
void WidenHole(Ui::MolboxGUI *ui, const Demonstration &demonstration);

// Starts the simulation program detached, in `language` (LANGUAGE_RUSSIAN or
// LANGUAGE_ENGLISH). A start that fails (the program is missing or cannot be
// run) is reported in a message box naming the program; gives whether it started.
bool StartSimulation(const QStringList &args, const QString &language);

// How long the launcher waits for a demonstration whose window has closed to
// end: its refresher's last period, its last gnuplot (stopped after 5 s) and
// the program's exit, with room for a busy machine.
const int ENDING_DEMONSTRATION_LIMIT_MS = 10000;

// True when the working folder is free for a new demonstration. A run whose
// window has closed is ending: its files are still in use for a moment, so
// this waits for it with a busy cursor, at most ENDING_DEMONSTRATION_LIMIT_MS.
// False while a run's window is open, or when the ending run has not let go
// within the limit.
bool FolderFreeForDemonstration();

// True once no demonstration uses the working folder any more: none runs
// there, and none is ending, still writing its last files.
bool DemonstrationsEnded();

// How often a box that closes by itself looks whether to.
const int BOX_LOOK_INTERVAL_MS = 200;

// A modal warning with one button "Ок"; returns when it is closed, or, where
// `over` is given, once `over` returns true: the box then closes by itself.
void ShowWarning(const char *objectName, const QString &title, const QString &text,
                 const std::function<bool()> &over = {});
