#include "PlottingProgram.h"

#include "GnuplotProcess.h"

#include <iostream>

std::string plottingProgram(PlotView& plot, const std::string& missingNote, const sf::Font& font)
{
    const GnuplotLocation location = locateGnuplot();
    if (!location.program.empty())
        return location.program;
    plot.showNote(missingNote, font);
    std::cerr << "Molsim_project: gnuplot was not found, so the plot stays blank; looked at:";
    for (const std::string& place : location.placesLookedAt)
        std::cerr << "\n  " << place;
    std::cerr << '\n';
    // Started all the same: a gnuplot put in its place during the run is used.
    return gnuplotProgramPath;
}
