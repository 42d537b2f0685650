/*
 * Keeps the chosen language in the user's settings and applies it to the launcher through one
 * shared translator. The simulation program gets the same choice through its environment.
 */
#include "language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

const char *const LANGUAGE_RUSSIAN = "ru";
const char *const LANGUAGE_ENGLISH = "en";

namespace {

const char *const SETTINGS_ORGANIZATION = "Molbox";
const char *const SETTINGS_APPLICATION = "Molbox";
const char *const LANGUAGE_KEY = "language";
const char *const ENGLISH_TRANSLATION = ":/translations/molbox_en.qm";
const char *const LANGUAGE_VARIABLE = "MOLBOX_LANG";

QSettings userSettings()
{
    return QSettings(SETTINGS_ORGANIZATION, SETTINGS_APPLICATION);
}

// The translation in use, for the life of the program.
QTranslator &englishTranslator()
{
    // Qt keeps a pointer to an installed translator, so it must outlive the call that installs it.
    static QTranslator translator;
    return translator;
}

} // namespace

QString SavedLanguage()
{
    const QString saved = userSettings().value(LANGUAGE_KEY).toString();
    // An absent or unknown saved value also gives Russian.
    return saved == LANGUAGE_ENGLISH ? LANGUAGE_ENGLISH : LANGUAGE_RUSSIAN;
}

void SaveLanguage(const QString &language)
{
    userSettings().setValue(LANGUAGE_KEY, language);
}

void UseLanguage(const QString &language)
{
    QTranslator &translator = englishTranslator();
    if (language == LANGUAGE_ENGLISH) {
        // The file is loaded on the first switch to English; later switches find the translator
        // filled.
        if (translator.isEmpty() && !translator.load(ENGLISH_TRANSLATION))
            qWarning("the English translation %s is missing", ENGLISH_TRANSLATION);
        QCoreApplication::removeTranslator(&translator);  // installed once only
        QCoreApplication::installTranslator(&translator);
    } else {
        QCoreApplication::removeTranslator(&translator);
    }
}

QProcessEnvironment SimulationEnvironment(const QString &language)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A variable inherited from the launcher's own environment would otherwise reach the program
    // in Russian too.
    if (language == LANGUAGE_ENGLISH)
        environment.insert(LANGUAGE_VARIABLE, LANGUAGE_ENGLISH);
    else
        environment.remove(LANGUAGE_VARIABLE);
    return environment;
}
