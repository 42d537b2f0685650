#include "molboxgui.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace {

#ifdef _WIN32
// The font the demonstrations carry, beside the launcher.
const char *const CARRIED_FONT = "src/animation_part/arial.ttf";

// On Windows, where the system's dialog font is missing (Wine brings few
// fonts), the launcher writes in the font the demonstrations carry instead of
// whatever the system would put in its place. Linux's fonts are the
// desktop's choice.
void UseCarriedFontWhereTheSystemsIsMissing()
{
    if (QFontInfo(QApplication::font()).exactMatch())
        return;
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(CARRIED_FONT));
    if (families.isEmpty())
        return;
    QFont font = QApplication::font();
    font.setFamily(families.first());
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
