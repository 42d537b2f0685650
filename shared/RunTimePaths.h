#pragma once

#include <string>

// Where the programs find their files, relative to the working directory,
// which is the run-time folder: the launcher at its root, the simulation
// program in Service/, its data and what it writes in src/animation_part/.
// The files of each demonstration (statistics, gnuplot script) are named in
// its row of the demonstration table.

// The simulation program, as the launcher starts it (Windows adds ".exe").
inline const std::string simulationProgramPath = "Service/Molsim_project";

inline const std::string fontPath = "./src/animation_part/arial.ttf";
#ifdef _WIN32
inline const std::string gnuplotProgramPath = "./src/animation_part/gnuplot/bin/gnuplot.exe";
#else
inline const std::string gnuplotProgramPath = "./src/animation_part/gnuplot/bin/gnuplot";
#endif
// The picture gnuplot writes and the window shows, and the blank picture that
// stands in for it until the first plot of a run has been drawn.
inline const std::string plotImagePath = "./src/animation_part/plots/gnuplot.png";
inline const std::string blankImagePath = "./src/animation_part/plots/blank_img.png";
// The lock that lets one demonstration run in the folder at a time is in
// DemonstrationLock.h.
