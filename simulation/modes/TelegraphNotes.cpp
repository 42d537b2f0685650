/*
 * Chooses the notes under the telegraph panel: which sign means which half, and why the disc
 * cannot cross. telegraphPassage sorts the hole by its width, and telegraphPassageNote turns the
 * result into words.
 */
#include "TelegraphNotes.h"

namespace {

struct NoteTexts {
    const char* sides;
    const char* closed;
    const char* narrower;
};

const NoteTexts russian{"+1: левая половина, −1: правая половина",
                        "Перегородка закрыта: частица не перейдет на другую сторону",
                        "Отверстие уже частицы: она не перейдет на другую сторону"};
const NoteTexts english{"+1: left half, −1: right half",
                        "The partition is closed: the disc cannot cross it",
                        "The hole is narrower than the disc: it cannot cross"};

// Every language other than English gets the Russian texts.
const NoteTexts& inLanguage(Language language)
{
    return language == Language::English ? english : russian;
}

}  // namespace

Passage telegraphPassage(const TelegraphBox& box, float particleRadius)
{
    // Written as a negation so that a width that is not a number also counts as closed.
    if (!(box.holeWidth > 0))
        return Passage::Closed;
    // An exact fit counts as too narrow: for radius 10, a hole of 20 blocks the disc and one of
    // 20.5 is open.
    return box.holeWidth <= 2 * particleRadius ? Passage::NarrowerThanDisc : Passage::Open;
}

std::string telegraphSidesNote(Language language)
{
    return inLanguage(language).sides;
}

std::string telegraphPassageNote(Passage passage, Language language)
{
    switch (passage) {
    case Passage::Open: return "";
    case Passage::Closed: return inLanguage(language).closed;
    case Passage::NarrowerThanDisc: return inLanguage(language).narrower;
    }
    // Reached only by a value outside the three cases, which gets no note.
    return "";
}
