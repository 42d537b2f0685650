#pragma once
// A launcher window shown on the screen and driven as a user would, through
// the object names of its widgets.

#include "molboxgui.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QTest>

class LauncherWindow
{
public:
    LauncherWindow() { gui.show(); }

    bool exposed() { return QTest::qWaitForWindowExposed(&gui); }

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

    MolboxGUI gui;
};
