#include "molboxgui.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    MolboxGUI window;
    window.showFullScreen();
    window.setStyleSheet("background-color: #add8e6");
    return application.exec();
}
