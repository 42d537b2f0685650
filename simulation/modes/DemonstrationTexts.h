#pragma once

#include "Controls.h"
#include "PlotView.h"

#include <string>

// The languages the demonstrations speak. Russian unless the environment
// variable MOLBOX_LANG says "en"; the launcher sets it for the program it starts.
enum class Language { Russian, English };

// The language named by MOLBOX_LANG's value (nullptr when it is not set).
Language languageNamed(const char* name);

// The texts of one demonstration's window.
struct ModeTexts {
    std::string windowTitle;
    PlotTexts plot;
    std::string deviationCaption;  // none in the telegraph demonstration
};

// Every text of the simulation window in one language.
struct DemonstrationTexts {
    ModeTexts decay;
    ModeTexts telegraph;
    ModeTexts arrival;
    ButtonTexts buttons;
    std::string seconds;  // after the deviation time: "12.3 секунд"
};

const DemonstrationTexts& demonstrationTexts(Language language);
