/*
 * Checks whether the dialog font and the families used by the form are installed, and loads the
 * carried font file if one of them is not. Missing families are then redirected by substitution,
 * while a missing dialog font is replaced as the application's default.
 */
#include "carriedfont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

// The font the demonstrations carry, relative to the launcher's folder.
const char *const CARRIED_FONT = "src/animation_part/arial.ttf";

// The families the form's rich texts name (the title's, the pages').
const char *const FORM_FAMILIES[] = {"Amita", "Segoe UI", "MS Shell Dlg 2"};

} // namespace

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
    // A font file that cannot be loaded gives an empty list, and the system's own choices stay.
    if (families.isEmpty())
        return;
    const QString carried = families.first();
    for (const QString &family : missing)
        QFont::insertSubstitution(family, carried);
    if (dialogFontMissing) {
        // Starting from the current font keeps its size and weight.
        QFont font = QApplication::font();
        font.setFamily(carried);
        QApplication::setFont(font);
    }
}
