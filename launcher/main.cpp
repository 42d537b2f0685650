#include "molboxgui.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    MolboxGUI window;
    // Without a window manager (a bare X server) full screen is only a
    // request; the primary screen's geometry makes it so everywhere.
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.showFullScreen();
    window.setStyleSheet("background-color: #add8e6");
    return application.exec();
}
