#include "molboxgui.h"

#include <QApplication>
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
    QString carried;
    const auto carriedFamily = [&carried] {
        if (carried.isEmpty()) {
            const QStringList families = QFontDatabase::applicationFontFamilies(
                QFontDatabase::addApplicationFont(CARRIED_FONT));
            if (!families.isEmpty())
                carried = families.first();
        }
        return carried;
    };
    for (const char *family : FORM_FAMILIES)
        if (!QFontDatabase::hasFamily(family) && !carriedFamily().isEmpty())
            QFont::insertSubstitution(family, carried);
    if (QFontInfo(QApplication::font()).exactMatch() || carriedFamily().isEmpty())
        return;
    QFont font = QApplication::font();
    font.setFamily(carried);
    QApplication::setFont(font);
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
#ifdef _WIN32
    UseCarriedFontWhereTheSystemsIsMissing();
#endif
    MolboxGUI window;
    ShowFullScreen(window);
    return application.exec();
}
