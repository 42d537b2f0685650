/*
 * Holds the fixed window texts in two languages and hands them out by reference. Texts shared by
 * the demonstrations are constants here, while those of a single demonstration are gathered from
 * the table, once per language, and then looked up by its row.
 */
#include "DemonstrationTexts.h"

#include "DemonstrationTable.h"

#include <vector>

namespace {

// The strings follow the field order of DemonstrationTexts. Blanks at their ends belong to the
// text, since numbers are joined directly to them.
const DemonstrationTexts russian{Language::Russian, {"Назад", "Пауза"},
                                 "Для графика нужна программа gnuplot.\n"
                                 "Установите её (www.gnuplot.info);\n"
                                 "демонстрация идёт и без графика.",
                                 "Время свободного пробега, секунд: ", " по теории",
                                 " в программе",
                                 "Мало частиц, чтобы проверить\nзакон Максвелла: нужно от ",
                                 "Среднее время в половине: ", ", по теории 1/ν\u00a0=\u00a0",
                                 "\u00a0с"};
const DemonstrationTexts english{Language::English, {"Back", "Pause"},
                                 "The plot needs the gnuplot program.\n"
                                 "Install it (www.gnuplot.info);\n"
                                 "the demonstration runs on without it.",
                                 "Mean free time, s: ", " by theory", " in the program",
                                 "Too few discs to test\nMaxwell's law: need ",
                                 "Mean stay in a half: ", ", by theory 1/ν\u00a0=\u00a0",
                                 "\u00a0s"};

// The window texts of every demonstration of the table, in its order.
std::vector<ModeTexts> windowTexts(Language language)
{
    std::vector<ModeTexts> all;
    for (const Demonstration& d : demonstrations) {
        const WindowTexts& w = d.window;
        // Braces fill ModeTexts by position: window title, then the plot's time axis, count axis
        // and title, then the deviation caption.
        all.push_back({inLanguage(w.title, language),
                       {inLanguage(w.timeAxis, language), inLanguage(w.countAxis, language),
                        inLanguage(w.plotTitle, language)},
                       inLanguage(w.deviationCaption, language)});
    }
    return all;
}

}  // namespace

const ModeTexts& modeTexts(int number, Language language)
{
    // Both lists are built on the first call, whichever language is asked for, and live until the
    // program ends, so the returned references stay valid.
    static const std::vector<ModeTexts> inRussian = windowTexts(Language::Russian);
    static const std::vector<ModeTexts> inEnglish = windowTexts(Language::English);
    const std::vector<ModeTexts>& texts = language == Language::English ? inEnglish : inRussian;
    // The index is unchecked: it fits because windowTexts keeps the table's order, one entry for
    // each row.
    return texts[rowOf(demonstration(number))];
}

const DemonstrationTexts& demonstrationTexts(Language language)
{
    return language == Language::English ? english : russian;
}
