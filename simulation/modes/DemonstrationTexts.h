#pragma once

#include "Controls.h"
#include "PlotView.h"

#include <string>

// The languages the demonstrations speak. Russian unless the environment
// variable MOLBOX_LANG says "en"; the launcher sets it for the program it starts.
enum class Language { Russian, English };

// The language named by MOLBOX_LANG's value (nullptr when it is not set).
Language languageNamed(const char* name);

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
    std::string seconds;  // after the deviation time: "12.3 секунд"
    std::string gnuplotMissing;  // in the plot area when no gnuplot is found
    std::string meanFreeTime;    // before the speed demonstration's mean free time
};

const DemonstrationTexts& demonstrationTexts(Language language);
