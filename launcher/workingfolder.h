#pragma once
// The folder the demonstrations run in. The simulation program writes its
// statistics, gnuplot scripts and plot into src/animation_part/ of the folder
// it runs in, and one demonstration at a time holds that folder's lock.
//
// A launcher in a folder it may write in (a zip unpacked anywhere, a build)
// runs the demonstrations there. Where its folder cannot be written (Windows'
// Program Files, where an installer put it for every user of the machine),
// each user gets a folder of their own, laid out anew on every start:
// the folders the programs write in, and copies of the few files the
// simulation program reads there (its font and the blank plot picture, as
// they are installed). What the programs wrote there (the last run's
// statistics among it) is kept. The programs themselves stay where they are
// installed and are started from there. Linux's package does the same in its
// starter script with links (~/.local/share/molbox).

#include <QString>

#include <string>

// Where the demonstrations run: an absolute path. Until it is set, the
// launcher's current folder.
QString DemonstrationFolder();
void SetDemonstrationFolder(const QString &folder);

// The lock of the folder the demonstrations run in (UTF-8, as the lock takes it).
std::string DemonstrationLockPath();

// The simulation program to start, as an absolute path in the launcher's
// run-time folder, whichever folder the demonstrations run in.
QString SimulationProgramPath();

// True when the programs can write what they write in `folder`: a file can
// be made and removed in its src/animation_part and src/animation_part/plots
// (which are made if missing). Windows' rights are tried, not read: only a
// write shows what a user may do in Program Files.
bool ProgramsCanWriteIn(const QString &folder);

// Lays out `userFolder` for the run-time folder `installed`: its folders,
// the files the simulation reads copied from `installed` where missing or
// different, and a file of the programs' own where a folder or anything
// else stands in the way of a file they write. Gives whether the programs
// can write there afterwards.
bool LayOutUserFolder(const QString &installed, const QString &userFolder);

// The folder for the demonstrations of a launcher in `installed`: `installed`
// itself when the programs can write there, otherwise `userFolder` laid out,
// otherwise "" (nothing is writable; the launcher then says so).
QString ChooseDemonstrationFolder(const QString &installed, const QString &userFolder);

