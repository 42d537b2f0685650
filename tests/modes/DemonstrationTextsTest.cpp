#include "CountingTick.h"
#include "DemonstrationTable.h"
#include "DemonstrationTexts.h"
#include "FluctuationAnimation.h"
#include "PlacedTexts.h"
#include "TelegraphAnimation.h"
#include "ResultLines.h"
#include "SpeedAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct NamedLanguage {
    const char* value;  // of MOLBOX_LANG; nullptr: not set
    Language language;
};

// Names the case in test listings and failures.
void PrintTo(const NamedLanguage& c, std::ostream* out)
{
    *out << (c.value ? c.value : "not set");
}

class LanguageNamed : public testing::TestWithParam<NamedLanguage> {};

TEST_P(LanguageNamed, OnlyEnChoosesEnglish)
{
    EXPECT_EQ(languageNamed(GetParam().value), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LanguageNamed,
    testing::Values(NamedLanguage{nullptr, Language::Russian}, NamedLanguage{"", Language::Russian},
                    NamedLanguage{"ru", Language::Russian}, NamedLanguage{"EN", Language::Russian},
                    NamedLanguage{"en_US.UTF-8", Language::Russian},
                    NamedLanguage{"en ", Language::Russian}, NamedLanguage{"en", Language::English}));

// Which letters a text is written in (UTF-8: Cyrillic letters begin with
// the byte 0xD0 or 0xD1).
bool hasCyrillic(const std::string& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return c == 0xD0 || c == 0xD1; });
}
bool hasLatin(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

struct RowInLanguage {
    const Demonstration* row;
    Language language;
};

void PrintTo(const RowInLanguage& c, std::ostream* out)
{
    *out << "mode " << c.row->number << (c.language == Language::Russian ? ", ru" : ", en");
}

std::vector<RowInLanguage> everyRowInBothLanguages()
{
    std::vector<RowInLanguage> cases;
    for (const Demonstration& d : demonstrations)
        for (Language language : {Language::Russian, Language::English})
            cases.push_back({&d, language});
    return cases;
}

class RowTexts : public testing::TestWithParam<RowInLanguage> {};

// What each text of a demonstration's window is for, in each language: the
// title names the demonstration by its number; the plot's title and axes are
// there and say different things; every text is written in the language's
// letters alone; a deviation caption, shown in both languages or in
// neither, ends where the time it introduces follows.
TEST_P(RowTexts, FollowTheirRoles)
{
    const Demonstration& d = *GetParam().row;
    const Language language = GetParam().language;
    const bool russian = language == Language::Russian;
    const ModeTexts& texts = modeTexts(d.number, language);
    const ModeTexts& other =
        modeTexts(d.number, russian ? Language::English : Language::Russian);

    EXPECT_EQ(texts.windowTitle, (russian ? "Режим " : "Mode ") + std::to_string(d.number));
    for (const std::string* label : {&texts.plot.title, &texts.plot.timeAxis, &texts.plot.countAxis})
        EXPECT_FALSE(label->empty());
    EXPECT_NE(texts.plot.timeAxis, texts.plot.countAxis);
    EXPECT_NE(texts.plot.title, texts.plot.countAxis);
    for (const std::string* text : {&texts.windowTitle, &texts.plot.title, &texts.plot.timeAxis,
                                    &texts.plot.countAxis, &texts.deviationCaption}) {
        if (text->empty())
            continue;
        EXPECT_EQ(hasCyrillic(*text), russian) << *text;
        EXPECT_EQ(hasLatin(*text), !russian) << *text;
    }
    EXPECT_EQ(texts.deviationCaption.empty(), other.deviationCaption.empty());
    if (!texts.deviationCaption.empty()) {
        EXPECT_EQ(texts.deviationCaption.substr(texts.deviationCaption.size() - 2), ": ");
    }
    // No other demonstration's window has the same title over its plot.
    for (const Demonstration& e : demonstrations) {
        if (e.number != d.number) {
            EXPECT_NE(modeTexts(e.number, language).plot.title, texts.plot.title);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, RowTexts, testing::ValuesIn(everyRowInBothLanguages()));

// The axis that counts discs names the volume the demonstration counts: the
// decay and the fluctuations the small one (the fluctuations' histogram
// along its horizontal axis), the arrivals the large one.
TEST(DemonstrationTexts, CountingAxesNameTheVolumeCounted)
{
    struct Counted {
        RunKind kind;
        bool horizontal;
        const char* russian;
        const char* english;
    };
    for (const Counted& c : {Counted{RunKind::Decay, false, "малом объеме", "small volume"},
                             Counted{RunKind::Arrival, false, "большом объеме", "large volume"},
                             Counted{RunKind::Fluctuation, true, "малом объеме", "small volume"}}) {
        const int number = demonstrationOf(c.kind).number;
        for (Language language : {Language::Russian, Language::English}) {
            const PlotTexts& plot = modeTexts(number, language).plot;
            const std::string& axis = c.horizontal ? plot.timeAxis : plot.countAxis;
            const char* volume = language == Language::Russian ? c.russian : c.english;
            EXPECT_NE(axis.find(volume), std::string::npos) << "mode " << number << ": " << axis;
        }
    }
}

// The window's own texts, which no row gives: the buttons and the
// deviation time in each language.
TEST(DemonstrationTexts, ButtonsAndTimeInEachLanguage)
{
    const DemonstrationTexts& ru = demonstrationTexts(Language::Russian);
    const DemonstrationTexts& en = demonstrationTexts(Language::English);
    EXPECT_EQ(ru.buttons.back, "Назад");
    EXPECT_EQ(ru.buttons.pause, "Пауза");
    EXPECT_EQ(en.buttons.back, "Back");
    EXPECT_EQ(en.buttons.pause, "Pause");
    EXPECT_EQ(deviationTimeText(12.3333f, Language::Russian), "12.3 секунд");
    EXPECT_EQ(deviationTimeText(12.3333f, Language::English), "12.3 s");
    EXPECT_EQ(meanFreeTimeText(0.3425, 0.5025, Language::English),
              "Mean free time, s: 0.34 by theory, 0.50 in the program");
}

TEST(DemonstrationTexts, SpeedDemonstrationInRussian)
{
    const ModeTexts& speed = modeTexts(demonstrationOf(RunKind::Speed).number, Language::Russian);
    const double none = std::numeric_limits<double>::infinity();
    EXPECT_EQ(meanFreeTimeText(0.3425, 0.5025, Language::Russian),
              "Время свободного пробега, секунд: 0.34 по теории, 0.50 в программе");
    // Before the first collision the program has no time of its own.
    EXPECT_EQ(meanFreeTimeText(0.3425, none, Language::Russian),
              "Время свободного пробега, секунд: 0.34 по теории");
    // No discs, or discs that stand still: no mean free time to show.
    EXPECT_EQ(meanFreeTimeText(none, none, Language::Russian), "");
    SpeedState few;
    few.tooFewToTest = true;
    EXPECT_EQ(agreementCaptionText(few, Language::Russian),
              "Мало частиц, чтобы проверить\nзакон Максвелла: нужно от 135");
    EXPECT_EQ(agreementCaptionText(few, Language::English),
              "Too few discs to test\nMaxwell's law: need 135");
    EXPECT_EQ(agreementCaptionText(SpeedState{}, Language::Russian), speed.deviationCaption);
}

// The fluctuations' result lines: a count-down in whole seconds until the
// counts begin, then "too few counts" until the estimate's window fits,
// then each value with its standard error to one decimal, the unit after
// the time; the law beside the variance, or why there is none; the
// theory's time only where long runs confirm it.
TEST(DemonstrationTexts, FluctuationLinesSayWhatIsMeasuredAndWhatIsNot)
{
    using fluctuation::LawReach;
    const Language ru = Language::Russian, en = Language::English;
    EXPECT_EQ(varianceText({12.2, NAN, NAN}, 12.3, LawReach::Holds, ru),
              "Дисперсия: счёт через 13 с (закон: 12.3)");
    EXPECT_EQ(varianceText({0, NAN, NAN}, 12.3, LawReach::Holds, en),
              "Variance: too few counts yet (law: 12.3)");
    EXPECT_EQ(varianceText({0, 10.75, 1.449}, 10.449, LawReach::Holds, ru),
              "Дисперсия: 10.8 ± 1.4 (закон: 10.4)");
    EXPECT_EQ(varianceText({0, 6.04, 0.91}, 2.2, LawReach::TooCrowded, ru),
              "Дисперсия: 6.0 ± 0.9 (закона нет: газ слишком плотный)");
    EXPECT_EQ(varianceText({0, 0.2, 0.1}, 0.2, LawReach::TooFewDiscs, en),
              "Variance: 0.2 ± 0.1 (no law: too few discs)");
    EXPECT_EQ(varianceText({0, 9.0, 2.0}, 9.1, LawReach::TooThin, en),
              "Variance: 9.0 ± 2.0 (no law: the gas is too thin)");
    EXPECT_EQ(correlationTimeText({0, 4.04, 1.87}, ru),
              "Время корреляции: 4.0 ± 1.9 секунд (теория не подтвердилась)");
    EXPECT_EQ(correlationTimeText({3.5, NAN, NAN}, en),
              "Correlation time: counting in 4 s (no theory confirmed)");
    EXPECT_EQ(settledText(ru), "Отсчёты после первых 20 с");
    EXPECT_EQ(settledText(en), "Counts after the first 20 s");
}

struct Screen {
    unsigned width, height;
};

// The English texts: the Russian deviation time is wider than the room the
// layout gives it.
struct FitCase {
    int mode;
    Screen screen;
    float smallVolumeFraction;  // modes 1 and 3: where the plot stands
    bool fewDiscs = false;      // mode 4: too few discs to test, said in the caption

    // The command line of such a run; the other values play no part in the layout.
    std::vector<std::string> arguments() const
    {
        if (mode == 2)
            return {"2", "25", "20", "0.4"};
        if (mode == 4)
            return {"4", "1000", "3", "5"};
        return {std::to_string(mode), "1000", "3", "5", std::to_string(smallVolumeFraction), "0.05"};
    }
};

// Names the case in test listings and failures.
void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << "mode " << c.mode << " on " << c.screen.width << "x" << c.screen.height;
}

std::string caseName(const testing::TestParamInfo<FitCase>& info)
{
    const FitCase& c = info.param;
    return "Mode" + std::to_string(c.mode) + "_" + std::to_string(c.screen.width) + "x" +
           std::to_string(c.screen.height) + "_volume" +
           std::to_string(static_cast<int>(c.smallVolumeFraction * 10)) +
           (c.fewDiscs ? "_fewDiscs" : "");
}

class TextsFit : public testing::TestWithParam<FitCase> {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the font's glyphs need an X display";
        ASSERT_TRUE(font.loadFromFile(FONT_FILE));
    }

    sf::Font font;
};

// A deviation found after a quarter of an hour still fits, and so do the
// mean free times of a few discs that crawl (a slider's ends: one disc of
// radius 1 at 1.5 pixels per frame goes minutes between collisions), written
// smaller where the panel is narrow.
constexpr float longestDeviationTime = 999.9f;

TEST_P(TextsFit, EveryTextStaysInsideItsPanelOrButton)
{
    const FitCase& c = GetParam();
    const DemonstrationTexts& en = demonstrationTexts(Language::English);
    const sf::Vector2u screen(c.screen.width, c.screen.height);
    const sf::FloatRect wholeScreen(0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y));

    const std::string meanFreeTime = c.mode == SpeedAnimation::demonstrationNumber
                                         ? widestMeanFreeTimeText(Language::English)
                                         : "";
    ModeTexts texts = textsOfMode(en, c.mode);
    if (c.fewDiscs) {
        SpeedState few;
        few.tooFewToTest = true;
        texts.deviationCaption = agreementCaptionText(few, Language::English);
    }
    for (const PlacedText& text :
         placedTexts(layoutOfRun(c.arguments(), screen), texts, en.buttons,
                     deviationTimeText(longestDeviationTime, Language::English), font, screen,
                     meanFreeTime, widestFittedConstant(c.mode, Language::English),
                     c.mode == TelegraphAnimation::demonstrationNumber
                         ? widestMeanStayText(Language::English)
                         : "")) {
        EXPECT_GT(text.bounds.width, 0.0f) << text.name << " is drawn";
        EXPECT_TRUE(inside(text.bounds, text.place))
            << text.name << " " << describe(text.bounds) << " overruns " << describe(text.place);
        EXPECT_TRUE(inside(text.bounds, wholeScreen)) << text.name << " " << describe(text.bounds);
        for (const sf::FloatRect& other : text.keepClearOf)
            EXPECT_FALSE(text.bounds.intersects(other))
                << text.name << " " << describe(text.bounds) << " meets " << describe(other);
    }
}

// Classroom screens of every shape: 4:3 projectors, 5:4 lab monitors,
// 16:10 and 16:9 laptops, 21:9, from the smallest netbook up to 4K.
const Screen screens[] = {{1024, 600},  {1024, 768},  {1280, 1024}, {1280, 800},
                          {1440, 900},  {1280, 720},  {1366, 768},  {1920, 1080},
                          {1920, 1200}, {2560, 1080}, {2560, 1440}, {3840, 2160}};

std::vector<FitCase> fitCases()
{
    std::vector<FitCase> cases;
    for (const Screen& screen : screens) {
        for (float fraction : {0.1f, 0.5f}) {
            cases.push_back({1, screen, fraction});
            cases.push_back({3, screen, fraction});
        }
        cases.push_back({2, screen, 0.0f});
        cases.push_back({4, screen, 0.0f});
        cases.push_back({4, screen, 0.0f, true});
        cases.push_back({5, screen, 0.1f});
        cases.push_back({5, screen, 0.5f});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(English, TextsFit, testing::ValuesIn(fitCases()), caseName);

// The fluctuations' three lines at their widest in every state (the
// count-down, too few counts, three-digit values; every reason for a missing
// law), in both languages, stay below the panel within its width; the
// buttons, stepped down under them as the window does, stay clear of them
// and on the screen.
class FluctuationLinesFit : public TextsFit {};

TEST_P(FluctuationLinesFit, AtTheirWidestTheyStayBelowThePanel)
{
    using fluctuation::LawReach;
    const FitCase& c = GetParam();
    const sf::Vector2u screen(c.screen.width, c.screen.height);
    const WindowLayout layout = layoutOfRun(c.arguments(), screen);
    const std::vector<Reading> readings{{99, NAN, NAN}, {0, NAN, NAN}, {0, 999.9, 999.9}};
    for (Language language : {Language::Russian, Language::English}) {
        const DemonstrationTexts& texts = demonstrationTexts(language);
        const PlotView plot(
            layout, textsOfMode(texts, demonstrationOf(RunKind::Fluctuation).number).plot, font);
        const sf::FloatRect panel = plot.plotPanel.getGlobalBounds();
        const float below = panel.top + panel.height;
        const sf::FloatRect column(panel.left, below, panel.width,
                                   static_cast<float>(screen.y) - below);
        for (LawReach reach : {LawReach::Holds, LawReach::TooFewDiscs, LawReach::TooThin,
                               LawReach::TooCrowded})
            for (const Reading& r : readings) {
                Controls controls(layout, texts.buttons, font);
                sf::Text variance, time, note;
                const unsigned size = layout.deviationCaptionCharacterSize;
                const float right = panel.left + panel.width;
                setUpText(variance, "", layout.deviationCaption, size, font);
                const std::string v = varianceText(r, 999.9, reach, language);
                wrapLeftOf(variance, right, v, v);
                setUpText(time, "", {layout.deviationCaption.x, lineBelow(variance)}, size, font);
                const std::string t = correlationTimeText(r, language);
                wrapLeftOf(time, right, t, t);
                setUpText(note, "", {layout.deviationCaption.x, lineBelow(time)}, size, font);
                wrapLeftOf(note, right, settledText(language), settledText(language));
                controls.keepBelow(lineBelow(note) + resultsGapPixels, float(screen.y));
                for (const sf::Text* line : {&variance, &time, &note}) {
                    const sf::FloatRect b = line->getGlobalBounds();
                    EXPECT_TRUE(inside(b, column)) << describe(b) << " overruns " << describe(column);
                    EXPECT_FALSE(b.intersects(controls.backButton.getGlobalBounds())) << describe(b);
                    EXPECT_FALSE(b.intersects(controls.pauseButton.getGlobalBounds())) << describe(b);
                }
                const sf::FloatRect back = controls.backButton.getGlobalBounds();
                EXPECT_LE(back.top + back.height, float(screen.y)) << describe(back);
            }
    }
}

std::vector<FitCase> fluctuationCases()
{
    std::vector<FitCase> cases;
    for (const FitCase& c : fitCases())
        if (c.mode == 5)
            cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FluctuationLinesFit, testing::ValuesIn(fluctuationCases()),
                         caseName);

}  // namespace
