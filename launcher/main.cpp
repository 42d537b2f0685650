/*
 * Creates the application, prepares the system, then shows the window full screen.
 */
#include "molboxgui.h"

#include "platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PrepareForThisSystem();
    MolboxGUI window;
    ShowFullScreen(window);
    return application.exec();
}
