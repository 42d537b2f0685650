#include "molboxgui.h"

#include "platform.h"
#include "workingfolder.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace {

#ifdef _WIN32
// The font the demonstrations carry, beside the launcher.
const char *const CARRIED_FONT = "src/animation_part/arial.ttf";

// The families the form's rich texts name (the title's, the pages').
const char *const FORM_FAMILIES[] = {"Amita", "Segoe UI", "MS Shell Dlg 2"};

// On Windows, where the system's dialog font or a family the form names is
// missing (Wine brings few fonts; "Amita" is seldom installed), the launcher
// writes in the font the demonstrations carry instead of whatever the system
// would put in its place, which may lack the Cyrillic letters. Linux's fonts
// are the desktop's choice.
void UseCarriedFontWhereTheSystemsIsMissing()
{
    const bool dialogFontMissing = !QFontInfo(QApplication::font()).exactMatch();
    QStringList missing;
    for (const char *family : FORM_FAMILIES)
        if (!QFontDatabase::hasFamily(family))
            missing << family;
    if (!dialogFontMissing && missing.isEmpty())
        return;
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(CARRIED_FONT));
    if (families.isEmpty())
        return;
    const QString carried = families.first();
    for (const QString &family : missing)
        QFont::insertSubstitution(family, carried);
    if (dialogFontMissing) {
        QFont font = QApplication::font();
        font.setFamily(carried);
        QApplication::setFont(font);
    }
}

// The launcher reads its pictures, and starts the simulation program, from
// its own run-time folder, whatever folder a shortcut starts it in. Where
// that folder cannot be written (an install for every user of the machine
// under Program Files), each user's demonstrations run in a folder of their
// own; where neither can be written, they run where the launcher is, as
// before, and the programs say what they cannot write.
void ChooseWhereDemonstrationsRun()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    const QString folder = ChooseDemonstrationFolder(QDir::currentPath(), UserFolder());
    if (!folder.isEmpty())
        SetDemonstrationFolder(folder);
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
#ifdef _WIN32
    ChooseWhereDemonstrationsRun();
    UseCarriedFontWhereTheSystemsIsMissing();
#endif
    MolboxGUI window;
    ShowFullScreen(window);
    return application.exec();
}
