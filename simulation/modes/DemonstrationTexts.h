#pragma once

#include "Controls.h"
#include "Language.h"
#include "PlotView.h"

#include <string>

// The texts of one demonstration's window, from its row of the demonstration
// table (DemonstrationTable.h).
struct ModeTexts {
    std::string windowTitle;
    PlotTexts plot;
    std::string deviationCaption;  // none in the telegraph demonstration
};

// The texts of the demonstration with this number (one of the table's).
const ModeTexts& modeTexts(int number, Language language);

// What every demonstration's window shows in one language.
struct DemonstrationTexts {
    Language language;
    ButtonTexts buttons;
    std::string gnuplotMissing;  // in the plot area when no gnuplot is found
    // The speed demonstration's mean free time: what comes before the times,
    // after kinetic theory's, and after the one measured in the program.
    std::string meanFreeTime;
    std::string byTheory;
    std::string inProgram;
    // In place of the speed demonstration's agreement caption when it has
    // too few discs for the test, before the least count.
    std::string tooFewDiscs;
    // The telegraph's mean stay in a half: what comes before the measured
    // one, before the theory's, and after each (non-breaking spaces keep
    // "1/ν = 5.3 с" on one line).
    std::string meanStay;
    std::string stayByTheory;
    std::string shortSeconds;
};

const DemonstrationTexts& demonstrationTexts(Language language);
