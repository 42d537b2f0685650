#include "molboxgui.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    MolboxGUI window;
    ShowFullScreen(window);
    return application.exec();
}
