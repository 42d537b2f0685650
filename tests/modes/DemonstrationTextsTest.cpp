#include "CountingTick.h"
#include "DemonstrationTexts.h"
#include "FluctuationAnimation.h"
#include "PlacedTexts.h"
#include "ResultLines.h"
#include "SpeedAnimation.h"

#include <gtest/gtest.h>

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

TEST(DemonstrationTexts, RussianAreTheTextsTheWindowsHaveAlwaysShown)
{
    const DemonstrationTexts& ru = demonstrationTexts(Language::Russian);
    const ModeTexts& decay = modeTexts(1, Language::Russian);
    const ModeTexts& telegraph = modeTexts(2, Language::Russian);
    const ModeTexts& arrival = modeTexts(3, Language::Russian);
    EXPECT_EQ(decay.windowTitle, "Режим 1");
    EXPECT_EQ(decay.plot.timeAxis, "Время, с");
    EXPECT_EQ(decay.plot.countAxis, "Число частиц в малом объеме");
    EXPECT_EQ(decay.plot.title, "График зависимости числа частиц\n\tв малом объеме от времени");
    EXPECT_EQ(decay.deviationCaption,
              "Приблизительное время,\nпосле которого график перестает\nбыть похожим на "
              "экспоненциальный: ");
    EXPECT_EQ(telegraph.windowTitle, "Режим 2");
    EXPECT_EQ(telegraph.plot.timeAxis, "Время, с");
    EXPECT_EQ(telegraph.plot.countAxis, "Положение частицы");
    EXPECT_EQ(telegraph.plot.title,
              "Телеграфный сигнал, отражающий зависимость\n\t\t\tположения частицы от времени");
    EXPECT_EQ(arrival.windowTitle, "Режим 3");
    EXPECT_EQ(arrival.plot.timeAxis, "Время, с");
    EXPECT_EQ(arrival.plot.countAxis, "Число частиц в большом объеме");
    EXPECT_EQ(arrival.plot.title, "График зависимости числа частиц\n\tв большом объеме от времени");
    EXPECT_EQ(arrival.deviationCaption,
              "Приблизительное время,\nпосле которого график перестает\nбыть похожим на линейный: ");
    EXPECT_EQ(ru.buttons.back, "Назад");
    EXPECT_EQ(ru.buttons.pause, "Пауза");
    EXPECT_EQ(deviationTimeText(12.3333f, Language::Russian), "12.3 секунд");
}

TEST(DemonstrationTexts, EnglishNamesTheModesButtonsAndTime)
{
    const DemonstrationTexts& en = demonstrationTexts(Language::English);
    const ModeTexts& decay = modeTexts(1, Language::English);
    const ModeTexts& telegraph = modeTexts(2, Language::English);
    const ModeTexts& arrival = modeTexts(3, Language::English);
    EXPECT_EQ(decay.windowTitle, "Mode 1");
    EXPECT_EQ(telegraph.windowTitle, "Mode 2");
    EXPECT_EQ(arrival.windowTitle, "Mode 3");
    EXPECT_EQ(decay.plot.timeAxis, "Time, s");
    EXPECT_EQ(decay.plot.countAxis, "Particles in the small volume");
    EXPECT_EQ(arrival.plot.countAxis, "Particles in the large volume");
    EXPECT_EQ(en.buttons.back, "Back");
    EXPECT_EQ(en.buttons.pause, "Pause");
    EXPECT_EQ(deviationTimeText(12.3333f, Language::English), "12.3 s");
    EXPECT_EQ(modeTexts(4, Language::English).windowTitle, "Mode 4");
    EXPECT_EQ(meanFreeTimeText(0.3425, 0.5025, Language::English),
              "Mean free time, s: 0.34 by theory, 0.50 in the program");
}

TEST(DemonstrationTexts, SpeedDemonstrationInRussian)
{
    const ModeTexts& speed = modeTexts(4, Language::Russian);
    EXPECT_EQ(speed.windowTitle, "Режим 4");
    EXPECT_EQ(speed.deviationCaption,
              "Время, после которого скорости\nподчиняются закону Максвелла: ");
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

// The fluctuations' result lines: one decimal, the unit after each time, a
// dash where there is no value yet (one count, an autocorrelation that has
// not fallen to 1/e) or none at all (discs covering the whole vessel).
TEST(DemonstrationTexts, FluctuationLinesShowOneDecimalOrADash)
{
    EXPECT_EQ(varianceText(10.75, 10.449, Language::Russian), "Дисперсия: 10.8 (закон: 10.4)");
    EXPECT_EQ(varianceText(NAN, 12.0, Language::English), "Variance: — (law: 12.0)");
    EXPECT_EQ(correlationTimeText(2.04, 2.87, Language::Russian),
              "Время корреляции: 2.0 секунд (теория: 2.9 секунд)");
    EXPECT_EQ(correlationTimeText(NAN, NAN, Language::English),
              "Correlation time: — (theory: —)");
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
                     meanFreeTime, widestFittedConstant(c.mode, Language::English))) {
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

// The fluctuations' two result lines at their widest (three-digit variances,
// a correlation time of minutes), in both languages, stay below the panel
// within its width and clear of the buttons.
class FluctuationLinesFit : public TextsFit {};

TEST_P(FluctuationLinesFit, AtTheirWidestTheyStayBelowThePanel)
{
    const FitCase& c = GetParam();
    const sf::Vector2u screen(c.screen.width, c.screen.height);
    const WindowLayout layout = layoutOfRun(c.arguments(), screen);
    for (Language language : {Language::Russian, Language::English}) {
        const DemonstrationTexts& texts = demonstrationTexts(language);
        const PlotView plot(layout, textsOfMode(texts, 5).plot, font);
        const Controls controls(layout, texts.buttons, font);
        const sf::FloatRect panel = plot.plotPanel.getGlobalBounds();
        const float below = panel.top + panel.height;
        const sf::FloatRect column(panel.left, below, panel.width,
                                   static_cast<float>(screen.y) - below);
        sf::Text variance, time;
        const unsigned size = layout.deviationCaptionCharacterSize;
        const float right = panel.left + panel.width;
        setUpText(variance, "", layout.deviationCaption, size, font);
        const std::string widestVariance = varianceText(999.9, 999.9, language);
        wrapLeftOf(variance, right, widestVariance, widestVariance);
        setUpText(time, "", {layout.deviationCaption.x, lineBelow(variance)}, size, font);
        const std::string widestTime = correlationTimeText(999.9, 999.9, language);
        wrapLeftOf(time, right, widestTime, widestTime);
        for (const sf::Text* line : {&variance, &time}) {
            const sf::FloatRect b = line->getGlobalBounds();
            EXPECT_TRUE(inside(b, column)) << describe(b) << " overruns " << describe(column);
            EXPECT_FALSE(b.intersects(controls.backButton.getGlobalBounds())) << describe(b);
            EXPECT_FALSE(b.intersects(controls.pauseButton.getGlobalBounds())) << describe(b);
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
