#pragma once

#include "Demonstration.h"

// The languages the demonstrations speak. Russian unless the environment
// variable MOLBOX_LANG says "en"; the launcher sets it for the program it starts.
enum class Language { Russian, English };

// The language named by MOLBOX_LANG's value (nullptr when it is not set).
Language languageNamed(const char* name);

// What follows a time in seconds: "12.3 секунд" ("12.3 s").
const char* secondsUnit(Language language);

// The text of `texts` in `language`.
inline const char* inLanguage(const Texts& texts, Language language)
{
    return language == Language::English ? texts.english : texts.russian;
}
