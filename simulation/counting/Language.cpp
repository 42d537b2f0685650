/*
 * Chooses the output language and its wording: the exact, case-sensitive text "en" gives English,
 * and anything else, null included, gives Russian.
 */
#include "Language.h"

#include <cstring>

Language languageNamed(const char* name)
{
    return name && std::strcmp(name, "en") == 0 ? Language::English : Language::Russian;
}

const char* secondsUnit(Language language)
{
    return language == Language::English ? " s" : " секунд";
}
