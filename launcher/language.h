#pragma once
// The language of the launcher and of the demonstrations it starts: Russian,
// as the form and the code are written, or English, from the translation
// built into the program. The choice is kept in the user's settings and
// reaches the simulation program as MOLBOX_LANG=en in its environment.

#include <QProcessEnvironment>
#include <QString>

// Language codes, as kept in the settings and passed in MOLBOX_LANG.
extern const char *const LANGUAGE_RUSSIAN;
extern const char *const LANGUAGE_ENGLISH;

// The language chosen last time; Russian until English has been chosen.
QString SavedLanguage();
void SaveLanguage(const QString &language);

// Loads the English translation or removes it; every window then gets a
// LanguageChange event.
void UseLanguage(const QString &language);

// The environment of the simulation program: the launcher's own, with
// MOLBOX_LANG=en in English and without MOLBOX_LANG in Russian.
QProcessEnvironment SimulationEnvironment(const QString &language);
