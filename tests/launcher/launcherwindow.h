#pragma once
// A launcher window shown on the screen and driven as a user would, through
// the object names of its widgets.

#include "messageboxwatcher.h"
#include "molboxgui.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The tests keep the launcher's settings in a folder of their own, made for
// the run of a test program, and every window starts with none: a language
// chosen by the user or by an earlier test never shows in a test, nor a
// test's choice to the user.
class FreshSettings
{
public:
    FreshSettings()
    {
        static QTemporaryDir home;
        if (!home.isValid())
            qFatal("no folder for the test's settings");
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        launcherSettings().clear();
    }

    // The launcher's settings, as the user's settings file holds them.
    static QSettings launcherSettings() { return QSettings("Molbox", "Molbox"); }
};

// How long a test waits for the state it checks: ample for a slow or busy
// machine. A state that comes ends the wait at once.
constexpr int GENEROUS_DEADLINE_MS = 60000;

class LauncherWindow
{
public:
    LauncherWindow() { gui.show(); }

    bool exposed() { return QTest::qWaitForWindowExposed(&gui, GENEROUS_DEADLINE_MS); }

    template <typename T> T *child(const char *name)
    {
        T *found = gui.findChild<T *>(name);
        if (found == nullptr)
            qFatal("no widget named %s", name);
        return found;
    }

    // Clicks near the left edge: a radio button takes clicks on its circle and text only.
    void click(const char *buttonName)
    {
        auto *button = child<QAbstractButton>(buttonName);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    void chooseMode(int mode) { click(QByteArray("SelectedAnimation") + QByteArray::number(mode)); }

    // Switches the launcher to "ru" or "en" on its main menu and waits until
    // the window shows the texts of that language.
    bool chooseLanguage(const QString &language)
    {
        const bool english = language == "en";
        click(english ? "EnglishLanguage" : "RussianLanguage");
        const QString menuText = english ? QString("Demonstrations") : QString::fromUtf8("Демонстрации");
        return QTest::qWaitFor(
            [&] { return child<QAbstractButton>("AnimationMenu")->text() == menuText; },
            GENEROUS_DEADLINE_MS);
    }

    FreshSettings settings;  // before the window reads them
    MolboxGUI gui;
};
