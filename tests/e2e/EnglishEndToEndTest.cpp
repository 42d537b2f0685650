// The demonstrations in English (MOLBOX_LANG=en) on a display of any size
// (run through on_xvfb.sh with the size): the window's title, and every text
// on screen where the layout puts the English text, inside its panel or
// button, with nothing drawn in black beyond the texts and the plot.
#include "E2eSupport.h"
#include "PlacedTexts.h"

#include "CountingTick.h"
#include "DemonstrationTexts.h"
#include "TelegraphAnimation.h"

#include <SFML/Window/VideoMode.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace e2e;

// The started program's environment asks for English for the life of the object.
class EnglishEnvironment {
public:
    EnglishEnvironment() { setenv("MOLBOX_LANG", "en", 1); }
    ~EnglishEnvironment() { unsetenv("MOLBOX_LANG"); }
};

struct EnglishRun {
    std::vector<std::string> arguments;
    bool waitForDeviation;  // a run whose deviation is found within seconds
};

// Names the case in test listings and failures.
void PrintTo(const EnglishRun& c, std::ostream* out)
{
    for (const std::string& a : c.arguments)
        *out << a << ' ';
}

// Text is black; the font's smoothed edges are lighter.
bool isInk(sf::Color c) { return std::max({c.r, c.g, c.b}) < 100; }

sf::FloatRect grown(const sf::FloatRect& r, float margin)
{
    return {r.left - margin, r.top - margin, r.width + 2 * margin, r.height + 2 * margin};
}

// The smallest rectangle holding every ink pixel inside `area`; empty if none.
sf::IntRect inkIn(const sf::Image& shot, const sf::FloatRect& area)
{
    const sf::Vector2u size = shot.getSize();
    const unsigned left = static_cast<unsigned>(std::max(0.0f, area.left));
    const unsigned top = static_cast<unsigned>(std::max(0.0f, area.top));
    const unsigned right = std::min(size.x, static_cast<unsigned>(area.left + area.width));
    const unsigned bottom = std::min(size.y, static_cast<unsigned>(area.top + area.height));
    int x0 = std::numeric_limits<int>::max(), y0 = x0, x1 = -1, y1 = -1;
    for (unsigned y = top; y < bottom; ++y)
        for (unsigned x = left; x < right; ++x)
            if (isInk(shot.getPixel(x, y))) {
                x0 = std::min(x0, static_cast<int>(x));
                y0 = std::min(y0, static_cast<int>(y));
                x1 = std::max(x1, static_cast<int>(x));
                y1 = std::max(y1, static_cast<int>(y));
            }
    if (x1 < 0)
        return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Where a text's ink may be: its bounds and a little margin for the smoothed
// edges; the deviation time's digits are not known in advance, so it may
// reach to the right edge of its place; nor are the fitted constant's.
bool isResult(const PlacedText& text)
{
    return text.name == deviationTimeName || text.name == fittedConstantName ||
           text.name == meanStayName;
}

sf::FloatRect inkArea(const PlacedText& text)
{
    const float margin = 3.0f;
    sf::FloatRect area = grown(text.bounds, margin);
    if (isResult(text))
        area.width = text.place.left + text.place.width - area.left;
    return area;
}

class EnglishEndToEnd : public testing::TestWithParam<EnglishRun> {
protected:
    RuntimeCopy runtime;
    EnglishEnvironment english;
};

TEST_P(EnglishEndToEnd, EveryTextIsEnglishAndInsideItsPanelOrButton)
{
    const EnglishRun& run = GetParam();
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const sf::Vector2u screen(desktop.width, desktop.height);
    const DemonstrationTexts& en = demonstrationTexts(Language::English);
    const ModeTexts& texts = textsOfMode(en, std::stoi(run.arguments[0]));

    sf::Font font;
    ASSERT_TRUE(font.loadFromFile((runtime / "src/animation_part/arial.ttf").string()));
    const WindowLayout layout = layoutOfRun(run.arguments, screen);
    const std::vector<PlacedText> placed = placedTexts(
        layout, texts, en.buttons, deviationTimeText(widestDeviationTime, Language::English), font,
        screen, "", widestFittedConstant(std::stoi(run.arguments[0]), Language::English),
        notesUnderPanel(std::stoi(run.arguments[0]), Language::English),
        std::stoi(run.arguments[0]) == TelegraphAnimation::demonstrationNumber
            ? widestMeanStayText(Language::English)
            : "");
    for (const PlacedText& text : placed)
        EXPECT_TRUE(inside(text.bounds, text.place))
            << text.name << " " << describe(text.bounds) << " overruns " << describe(text.place);

    Process sim(runtime.dir(), simulationProgram, run.arguments);
    const auto window = waitForWindow("Molsim_project", generousDeadline);
    ASSERT_TRUE(window) << sim.standardError();
    EXPECT_EQ(window->title, texts.windowTitle);
    EXPECT_EQ(window->x, 0);
    EXPECT_EQ(window->y, 0);
    EXPECT_EQ(window->width, screen.x);
    EXPECT_EQ(window->height, screen.y);

    // Waits until the window has drawn its first frame (a window mapped but
    // not yet drawn is black, which would pass for ink everywhere) and every
    // text is drawn (the deviation time, once found).
    const auto shown = [&](const PlacedText& text) {
        return !isResult(text) || run.waitForDeviation || text.name == meanStayName;
    };
    const std::optional<sf::Image> allDrawn = waitForScreen(
        runtime / "english.png",
        [&](const sf::Image& s) {
            return s.getSize() == screen &&
                   shareOfColour(s, layout.backButton, layout.buttonSize, buttonFill) > 0.5 &&
                   std::all_of(placed.begin(), placed.end(), [&](const PlacedText& text) {
                       return !shown(text) || inkIn(s, inkArea(text)).width > 0;
                   });
        },
        generousDeadline);
    ASSERT_TRUE(allDrawn) << "a text is missing; see " << (runtime / "english.png");
    const sf::Image& shot = *allDrawn;

    // The ink of each text is where the English text's glyphs are. The count
    // axis lies mostly over the plot's left margin, where the plot has ink of
    // its own: only its overrun is looked for below.
    const float tolerance = 3.0f;
    for (const PlacedText& text : placed) {
        if (!shown(text) || text.name == countAxisName)
            continue;
        const sf::IntRect ink = inkIn(shot, inkArea(text));
        EXPECT_NEAR(ink.left, text.bounds.left, tolerance) << text.name;
        EXPECT_NEAR(ink.top, text.bounds.top, tolerance) << text.name;
        EXPECT_NEAR(ink.top + ink.height, text.bounds.top + text.bounds.height, tolerance)
            << text.name;
        if (!isResult(text))
            EXPECT_NEAR(ink.left + ink.width, text.bounds.left + text.bounds.width, tolerance)
                << text.name;
        else
            EXPECT_LE(ink.left + ink.width, text.place.left + text.place.width) << text.name;
    }

    // Nothing black anywhere else: no text runs beyond its place.
    const sf::FloatRect plot(layout.plotAreaPosition, layout.plotAreaSize);
    long stray = 0;
    sf::Vector2u firstStray;
    for (unsigned y = 0; y < screen.y; ++y)
        for (unsigned x = 0; x < screen.x; ++x) {
            const sf::Vector2f p(static_cast<float>(x), static_cast<float>(y));
            if (!isInk(shot.getPixel(x, y)) || plot.contains(p) ||
                std::any_of(placed.begin(), placed.end(),
                            [&](const PlacedText& text) { return inkArea(text).contains(p); }))
                continue;
            if (stray++ == 0)
                firstStray = {x, y};
        }
    EXPECT_EQ(stray, 0) << "black pixels outside the texts, the first at (" << firstStray.x << ", "
                        << firstStray.y << ")";

    pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(30s), 0);
}

// The largest small volume puts the plot furthest right; the arrivals of
// fifty particles (the fewest they fit) through a wide hole leave the line
// within a second of the fit.
INSTANTIATE_TEST_SUITE_P(
    Modes, EnglishEndToEnd,
    testing::Values(EnglishRun{{"1", "1000", "3", "5", "0.5", "0.04998"}, false},
                    EnglishRun{{"2", "25", "20", "0.39976"}, false},
                    EnglishRun{{"3", "50", "3", "5", "0.1", "0.05"}, true}),
    [](const testing::TestParamInfo<EnglishRun>& info) { return "Mode" + info.param.arguments[0]; });

}  // namespace
