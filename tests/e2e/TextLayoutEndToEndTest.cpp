// What the class sees, measured on screenshots alone: on the display's screen
// (run through on_xvfb.sh with its size), in one language, one demonstration
// shows its first plot and its results, and
// - the plot picture is on the screen pixel for pixel as gnuplot wrote it
//   (not scaled, and no text of the window drawn over it: over its tick
//   numbers, say);
// - every text of the window stays inside what holds it: the plot's labels
//   inside the panel's white, the buttons' captions inside the buttons' grey,
//   the results below the panel within its width, clear of the buttons;
// - each result that appears later (the time, the fitted constant) lands on
//   no ink that was there before it and on no other new result line.
// Where the program put anything is not asked: the panel, the buttons and
// the picture are found on the screen by their colours and their ink.
#include "DemonstrationTable.h"
#include "E2eSupport.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace e2e;

using Box = sf::IntRect;

struct Row {
    const char* language;  // "ru" or "en"
    int mode;
    std::vector<std::string> arguments;
    // Result lines that appear after the first plot, each its own line:
    // the time and the fitted constant, or the agreement time.
    int laterLines;
    const char* variant = "";  // after the mode in the row's name
    // Whether the lines under the caption change in place as the
    // demonstration runs (the speeds' mean free time, which adds the
    // program's own as its collisions are counted; two lines where it wraps).
    bool lowestLineUpdates = false;
    // A demonstration of the table that has no row here (rowsOfTheTable).
    bool missing = false;
    // What the window must say below the panel at this extreme: the start of
    // each line of it, as the class reads it.
    std::vector<const char*> shows = {};
};

std::string describe(const Box& b)
{
    std::ostringstream text;
    text << "(" << b.left << ", " << b.top << ") size " << b.width << " x " << b.height;
    return text.str();
}

int right(const Box& b) { return b.left + b.width; }
int bottom(const Box& b) { return b.top + b.height; }

bool inside(const Box& inner, const Box& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && right(inner) <= right(outer) &&
           bottom(inner) <= bottom(outer);
}

bool meets(const Box& a, const Box& b)
{
    return a.left < right(b) && b.left < right(a) && a.top < bottom(b) && b.top < bottom(a);
}

Box grown(const Box& b, int margin)
{
    return {b.left - margin, b.top - margin, b.width + 2 * margin, b.height + 2 * margin};
}

// Text is black; the smoothed edges of its glyphs are lighter.
bool isInk(sf::Color c) { return std::max({c.r, c.g, c.b}) < 100; }

// The box of every pixel of `colour` inside `area`; empty when there is none.
Box boxOfColour(const sf::Image& shot, const Box& area, sf::Color colour, int tolerance = 8)
{
    int x0 = right(area), y0 = bottom(area), x1 = -1, y1 = -1;
    for (int y = area.top; y < bottom(area); ++y)
        for (int x = area.left; x < right(area); ++x)
            if (near(shot.getPixel(x, y), colour, tolerance)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? Box() : Box(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

Box wholeScreen(const sf::Image& shot)
{
    return {0, 0, static_cast<int>(shot.getSize().x), static_cast<int>(shot.getSize().y)};
}

// The connected pieces of ink (8-neighbours) outside `excluded`, as boxes.
std::vector<Box> inkPieces(const sf::Image& shot, const Box& excluded,
                           const std::function<bool(int, int)>& counts = {})
{
    const int w = static_cast<int>(shot.getSize().x), h = static_cast<int>(shot.getSize().y);
    std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
    const auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && !excluded.contains(x, y) &&
               isInk(shot.getPixel(x, y)) && (!counts || counts(x, y));
    };
    std::vector<Box> pieces;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || !ink(x, y))
                continue;
            int x0 = x, y0 = y, x1 = x, y1 = y;
            stack.push_back({x, y});
            seen[y * w + x] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                x0 = std::min(x0, px), y0 = std::min(y0, py);
                x1 = std::max(x1, px), y1 = std::max(y1, py);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (ink(nx, ny) && !seen[ny * w + nx]) {
                            seen[ny * w + nx] = 1;
                            stack.push_back({nx, ny});
                        }
                    }
            }
            pieces.push_back({x0, y0, x1 - x0 + 1, y1 - y0 + 1});
        }
    return pieces;
}

// Pieces whose rows overlap form one line of text; the lines' boxes.
std::vector<Box> linesOf(std::vector<Box> pieces)
{
    std::sort(pieces.begin(), pieces.end(),
              [](const Box& a, const Box& b) { return a.top < b.top; });
    std::vector<Box> lines;
    for (const Box& p : pieces) {
        if (!lines.empty() && p.top < bottom(lines.back())) {
            Box& l = lines.back();
            const int x0 = std::min(l.left, p.left), y0 = std::min(l.top, p.top);
            const int x1 = std::max(right(l), right(p)), y1 = std::max(bottom(l), bottom(p));
            l = {x0, y0, x1 - x0, y1 - y0};
        } else {
            lines.push_back(p);
        }
    }
    return lines;
}

// The panel: the box of its blue outline, and the white inside it.
struct Panel {
    Box outer, inner;
};

std::optional<Panel> findPanel(const sf::Image& shot)
{
    const Box outer = boxOfColour(shot, wholeScreen(shot), panelOutline);
    if (outer.width == 0)
        return std::nullopt;
    int thickness = 0;
    const int middle = outer.top + outer.height / 2;
    while (thickness < outer.width && near(shot.getPixel(outer.left + thickness, middle), panelOutline))
        ++thickness;
    return Panel{outer, grown(outer, -thickness)};
}

// The buttons: the boxes of their grey outlines, and of their fill inside.
struct Button {
    Box outer, fill;
};

// Each button's grey is a rectangle of rows with long runs of exactly its
// colour (the caption's rows break them); the buttons stand side by side
// below the panel.
std::vector<Button> findButtons(const sf::Image& shot, const Box& below)
{
    const int longest = static_cast<int>(shot.getSize().y) / 20;
    std::vector<Button> buttons;
    for (int y = below.top; y < bottom(below); ++y) {
        int start = -1;
        for (int x = below.left; x <= right(below); ++x) {
            const bool grey = x < right(below) && shot.getPixel(x, y) == buttonFill;
            if (grey && start < 0)
                start = x;
            if (grey || start < 0)
                continue;
            if (x - start >= longest) {
                const Box run(start, y, x - start, 1);
                auto b = std::find_if(buttons.begin(), buttons.end(), [&](const Button& b) {
                    return run.left < right(b.fill) && b.fill.left < right(run);
                });
                if (b == buttons.end()) {
                    buttons.push_back({{}, run});
                } else {
                    const int x0 = std::min(b->fill.left, run.left);
                    const int x1 = std::max(right(b->fill), right(run));
                    b->fill = {x0, b->fill.top, x1 - x0, y + 1 - b->fill.top};
                }
            }
            start = -1;
        }
    }
    for (Button& b : buttons) {
        int thickness = 0;
        const int middle = b.fill.top + b.fill.height / 2;
        while (b.fill.left - thickness - 1 >= 0 &&
               shot.getPixel(b.fill.left - thickness - 1, middle) == buttonOutline)
            ++thickness;
        b.outer = grown(b.fill, thickness);
    }
    return buttons;
}

// Where the plot picture stands on the screen: the top-left corner of its
// axes' frame, the first row with a black run as long as most of the frame,
// found in the picture and on the screen.
struct Run {
    int x = -1, y = -1, length = 0;
};

Run frameTop(const sf::Image& image, const Box& area, int shortest)
{
    for (int y = area.top; y < bottom(area); ++y) {
        int start = -1;
        for (int x = area.left; x <= right(area); ++x) {
            const bool black = x < right(area) && image.getPixel(x, y) == sf::Color::Black;
            if (black && start < 0)
                start = x;
            if (!black && start >= 0) {
                if (x - start >= shortest)
                    return {start, y, x - start};
                start = -1;
            }
        }
    }
    return {};
}

// Where the picture stands on the screen, and how many of its pixels the
// screen shows otherwise; nothing when its frame is not found as it is.
struct Match {
    Box footprint;
    long differing = 0;
    Box differences;
};

std::optional<Match> matchPicture(const sf::Image& shot, const Box& panel, const sf::Image& picture)
{
    const sf::Vector2u size = picture.getSize();
    const Box whole(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    const Run inPicture = frameTop(picture, whole, static_cast<int>(size.x) / 2);
    const Run onScreen = frameTop(shot, panel, static_cast<int>(size.x) / 2);
    if (inPicture.length == 0 || onScreen.length != inPicture.length)
        return std::nullopt;
    Match m;
    m.footprint = {onScreen.x - inPicture.x, onScreen.y - inPicture.y, whole.width, whole.height};
    if (!inside(m.footprint, wholeScreen(shot)))
        return std::nullopt;
    int x0 = whole.width, y0 = whole.height, x1 = -1, y1 = -1;
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            const sf::Color p = picture.getPixel(x, y);
            const sf::Color s = shot.getPixel(m.footprint.left + x, m.footprint.top + y);
            if (p.r != s.r || p.g != s.g || p.b != s.b) {
                ++m.differing;
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        }
    if (m.differing > 0)
        m.differences = {m.footprint.left + x0, m.footprint.top + y0, x1 - x0 + 1, y1 - y0 + 1};
    return m;
}

// One look: the screen, with the plot picture found on it pixel for pixel.
struct Look {
    sf::Image shot;
    Panel panel;
    Match plot;
};

class TextLayout : public testing::TestWithParam<Row> {
protected:
    RuntimeCopy runtime;
    std::deque<sf::Image> pictures;  // the last pictures gnuplot wrote, newest last
    std::string lastProblem;

    int keptCount = 0;

    // gnuplot keeps a copy of each picture it has written whole, numbered
    // in order, in kept/: the program loads a picture only once it is.
    void SetUp() override
    {
        if (GetParam().missing)
            FAIL() << "mode " << GetParam().mode << " has no row in this test: give it arguments "
                   << "that bring its results on in seconds (quickRows)";
        const fs::path real = fs::canonical(runtime / "src/animation_part/gnuplot/bin/gnuplot");
        fs::create_directory(runtime / "kept");
        runtime.wrapPlottingProgram("'" + real.string() + "' \"$@\" || exit\n"
                                    "n=$(ls kept | wc -l)\n"
                                    "cp src/animation_part/plots/gnuplot.png kept/$n.png\n"
                                    "mv kept/$n.png kept/$n.kept\n"
                                    "exit 0");
    }

    void notePicture()
    {
        for (;; ++keptCount) {
            const fs::path next = runtime / "kept" / (std::to_string(keptCount) + ".kept");
            sf::Image picture;
            if (!fs::exists(next) || !picture.loadFromFile(next.string()))
                return;
            pictures.push_back(picture);
            if (pictures.size() > 6)
                pictures.pop_front();
        }
    }

    // The screen once the window shows a plot and the picture is on it
    // pixel for pixel (the best match of the last pictures otherwise, for
    // the message).
    std::optional<Look> look(const sf::Image& shot)
    {
        notePicture();
        const std::optional<Panel> panel = findPanel(shot);
        if (!panel || !near(shot.getPixel(2, shot.getSize().y - 3), background)) {
            lastProblem = "no window with a plot panel on the screen";
            return std::nullopt;
        }
        std::optional<Match> best;
        for (const sf::Image& picture : pictures)
            if (const std::optional<Match> m = matchPicture(shot, panel->outer, picture))
                if (!best || m->differing < best->differing)
                    best = m;
        if (!best) {
            lastProblem = "gnuplot's picture (" + std::to_string(pictures.empty() ? 0 : pictures.back().getSize().x) +
                          " x " + std::to_string(pictures.empty() ? 0 : pictures.back().getSize().y) +
                          ") is not on the screen at its own size";
            return std::nullopt;
        }
        if (best->differing > 0) {
            lastProblem = "the screen differs from gnuplot's picture in " +
                          std::to_string(best->differing) + " pixels within " +
                          describe(best->differences) + ": a text drawn over the plot";
            return std::nullopt;
        }
        return Look{shot, *panel, *best};
    }
};

// Every piece of ink outside the picture stays inside what holds it.
void expectTextsInPlace(const Look& l, const std::vector<Button>& buttons)
{
    const Box screen = wholeScreen(l.shot);
    for (const Box& piece : inkPieces(l.shot, l.plot.footprint)) {
        const auto button = std::find_if(buttons.begin(), buttons.end(),
                                         [&](const Button& b) { return meets(piece, b.outer); });
        if (button != buttons.end()) {
            EXPECT_TRUE(inside(piece, button->fill))
                << "a caption's ink " << describe(piece) << " leaves its button "
                << describe(button->fill);
        } else if (meets(piece, l.panel.outer)) {
            EXPECT_TRUE(inside(piece, l.panel.inner))
                << "a label's ink " << describe(piece) << " leaves the panel's white "
                << describe(l.panel.inner);
        } else {
            const Box column(l.panel.outer.left, bottom(l.panel.outer), l.panel.outer.width,
                             bottom(screen) - bottom(l.panel.outer));
            EXPECT_TRUE(inside(piece, column))
                << "a result's ink " << describe(piece) << " is not below the panel within its width "
                << describe(column);
        }
    }
}

// The box of the vessel's crimson walls: that colour outside the plot
// picture (whose curves are of the same crimson).
Box vesselOf(const Look& l)
{
    const int w = static_cast<int>(l.shot.getSize().x), h = static_cast<int>(l.shot.getSize().y);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!l.plot.footprint.contains(x, y) && l.shot.getPixel(x, y) == wallColour) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    return x1 < 0 ? Box() : Box(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

// The vessel (its crimson walls), the panel and the buttons are whole on
// the screen and none stands over another: the panel's outline is as thick
// on the right as on the left, nothing touches the screen's edges.
void expectPartsApartAndWhole(const Look& l, const std::vector<Button>& buttons)
{
    const Box screen = wholeScreen(l.shot);
    const Box inScreen = grown(screen, -1);
    const Box vessel = vesselOf(l);
    ASSERT_GT(vessel.width, 0) << "no vessel on the screen";
    EXPECT_TRUE(inside(vessel, inScreen)) << "the vessel " << describe(vessel) << " leaves the screen";
    EXPECT_TRUE(inside(l.panel.outer, inScreen))
        << "the panel " << describe(l.panel.outer) << " leaves the screen";
    EXPECT_EQ(right(l.panel.outer) - right(l.panel.inner), l.panel.inner.left - l.panel.outer.left)
        << "the panel's outline is cut at the right edge " << describe(l.panel.outer);
    EXPECT_FALSE(meets(vessel, l.panel.outer))
        << "the vessel " << describe(vessel) << " meets the panel " << describe(l.panel.outer);
    for (const Button& b : buttons) {
        EXPECT_TRUE(inside(b.outer, inScreen)) << "a button " << describe(b.outer) << " leaves the screen";
        EXPECT_FALSE(meets(vessel, b.outer))
            << "a button " << describe(b.outer) << " stands over the vessel " << describe(vessel);
        EXPECT_FALSE(meets(l.panel.outer, b.outer))
            << "a button " << describe(b.outer) << " stands over the panel " << describe(l.panel.outer);
    }
}

// Legible from the back row: a text's capitals at least 0.0175 of the
// screen height, that is a character size of at least 0.024 of it
// (docs/plot-text.md). Most glyphs of a line are small letters, whose ink is
// at least half the character size high in the window's font (0.53), so the
// middle height of a line's pieces of ink is at least half the least
// character size, less a pixel of the glyphs' smoothed edges. The count
// axis reads upwards: there the pieces' widths are their heights.
constexpr double leastCharacterSizeOfH = 0.024;
// Ink no more than this many pixels high is no line of text.
constexpr int speck = 3;

int leastLetterHeight(const sf::Image& shot)
{
    return static_cast<int>(0.5 * leastCharacterSizeOfH * shot.getSize().y) - 1;
}

int middleOf(std::vector<int> sizes)
{
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    return sizes[sizes.size() / 2];
}

// Lines no more than a pixel apart joined: the flag of a "б" or the breve
// of a "й", whose smoothed edges leave them apart from their letters, stand
// above the line's small letters.
std::vector<Box> touchingJoined(const std::vector<Box>& lines)
{
    std::vector<Box> joined;
    for (const Box& line : lines) {
        if (!joined.empty() && line.top - bottom(joined.back()) <= 1) {
            Box& last = joined.back();
            const int x0 = std::min(last.left, line.left), x1 = std::max(right(last), right(line));
            last = {x0, last.top, x1 - x0, std::max(bottom(last), bottom(line)) - last.top};
        } else {
            joined.push_back(line);
        }
    }
    return joined;
}

void expectLegible(const Look& l, const std::vector<Button>& buttons)
{
    const int least = leastLetterHeight(l.shot);
    std::vector<Box> lying;
    std::vector<int> upright;  // widths of the count axis's pieces
    std::vector<std::vector<int>> inButtons(buttons.size());
    for (const Box& piece : inkPieces(l.shot, l.plot.footprint)) {
        const auto button = std::find_if(buttons.begin(), buttons.end(),
                                         [&](const Button& b) { return meets(piece, b.outer); });
        if (button != buttons.end())
            inButtons[button - buttons.begin()].push_back(piece.height);
        else if (meets(piece, l.panel.outer) && right(piece) <= l.plot.footprint.left)
            upright.push_back(piece.width);
        else
            lying.push_back(piece);
    }
    if (!upright.empty())
        EXPECT_GE(middleOf(upright), least) << "the count axis is written too small to read";
    for (const std::vector<int>& caption : inButtons)
        if (!caption.empty())
            EXPECT_GE(middleOf(caption), least) << "a button's caption is written too small";
    const std::vector<Box> pieces = lying;
    for (const Box& line : touchingJoined(linesOf(lying))) {
        if (line.height < speck)  // a stray row of smoothed pixels, no text
            continue;
        std::vector<int> heights;
        for (const Box& p : pieces)
            if (inside(p, line))
                heights.push_back(p.height);
        std::string shown;
        for (const Box& p : pieces)
            if (inside(p, line))
                shown += " " + describe(p);
        EXPECT_GE(middleOf(heights), least)
            << "a line " << describe(line) << " is written too small to read from the back row:"
            << shown;
    }
}

// A piece of text as a grid of how dark each pixel is against the paper
// it is written on: 0 the paper, 1 black. Smoothed glyph edges count by
// their shade, so that glyphs drawn at a fraction of a pixel, whose edges
// are smoothed differently, still compare nearly alike.
struct InkGrid {
    int width = 0, height = 0;
    std::vector<float> ink;
    float at(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
};

InkGrid inkOf(const sf::Image& image, const Box& box, float paper)
{
    InkGrid grid{box.width, box.height, {}};
    grid.ink.resize(static_cast<std::size_t>(box.width) * box.height);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) {
            const sf::Color c = image.getPixel(box.left + x, box.top + y);
            const float darkness = 1.0f - std::max({c.r, c.g, c.b}) / paper;
            grid.ink[static_cast<std::size_t>(y) * box.width + x] = std::clamp(darkness, 0.0f, 1.0f);
        }
    return grid;
}

// `line` in the window's font at `characterSize`, black on white as the
// window writes it, `fraction` of a pixel right of a whole pixel (where the
// window's layout puts a text at a fraction of a pixel, its glyphs are
// smoothed over the pixels they straddle), cut to its ink; drawn on
// `paper`, a texture wide and high enough for it.
InkGrid renderedInk(sf::RenderTexture& paper, const sf::Font& font, const std::string& line,
                    unsigned characterSize, float fraction)
{
    sf::Text text(sf::String::fromUtf8(line.begin(), line.end()), font, characterSize);
    text.setFillColor(sf::Color::Black);
    const float margin = 4;
    text.setPosition(margin + fraction, margin);
    paper.clear(sf::Color::White);
    paper.draw(text);
    paper.display();
    const sf::Image image = paper.getTexture().copyToImage();
    std::vector<Box> pieces = inkPieces(image, {});
    if (pieces.empty())
        return {};
    Box all = pieces.front();
    for (const Box& p : pieces) {
        const int x0 = std::min(all.left, p.left), y0 = std::min(all.top, p.top);
        all = {x0, y0, std::max(right(all), right(p)) - x0, std::max(bottom(all), bottom(p)) - y0};
    }
    return inkOf(image, grown(all, 1), 255.0f);
}

// How dark each column of a grid is, from its top row over `rows` rows.
std::vector<double> columnShades(const InkGrid& g, int top, int rows)
{
    std::vector<double> shades(static_cast<std::size_t>(g.width), 0.0);
    for (int y = std::max(top, 0); y < std::min(top + rows, g.height); ++y)
        for (int x = 0; x < g.width; ++x)
            shades[static_cast<std::size_t>(x)] += g.at(x, y);
    return shades;
}

// How alike two rows of column shades are with `b` moved `dx` columns into
// `a`: the shade they have in common over the shade of either.
double sameShare(const std::vector<double>& a, const std::vector<double>& b, int dx)
{
    double both = 0, either = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const std::size_t j = i + static_cast<std::size_t>(dx);
        const double inA = j < a.size() ? a[j] : 0;
        both += std::min(inA, b[i]);
        either += std::max(inA, b[i]);
    }
    return either == 0 ? 0 : both / either;
}

// How nearly the screen writes `line` at the start of one of the lines of
// ink in `lines` (below the panel), in the window's font at some size
// around the captions': the best share of the columns' shades that the
// text as the font draws it has in common with the screen. A column's
// shade, the sum of its pixels' darkness, hardly changes when the window
// draws a glyph at a fraction of a pixel, which changes single pixels; a
// different text, or the same at another size, has other columns.
constexpr double sameTextShare = 0.85;

// The best share for `text` at the start of one of the lines of ink, a few
// pixels left or right of where their ink begins, at any height within it
// (lines whose letters touch make one line of ink).
double bestPlace(const sf::Image& shot, const std::vector<Box>& lines, const InkGrid& text)
{
    const int shift = 4;
    const std::vector<double> drawn = columnShades(text, 0, text.height);
    double best = 0;
    for (const Box& l : lines) {
        // The drawn text's grid has a pixel of margin round its ink.
        if (text.width > l.width + shift || text.height > l.height + 4)
            continue;
        const Box around(l.left - shift, l.top - 2, text.width + 2 * shift, l.height + 4);
        const InkGrid screen = inkOf(shot, around, background.r);
        for (int top = 0; top + text.height <= screen.height; ++top) {
            const std::vector<double> shown = columnShades(screen, top, text.height);
            for (int dx = 0; dx <= 2 * shift; ++dx)
                best = std::max(best, sameShare(shown, drawn, dx));
        }
    }
    return best;
}

double bestMatch(const sf::Image& shot, const std::vector<Box>& lines, const sf::Font& font,
                 const std::string& line)
{
    const float H = static_cast<float>(shot.getSize().y);
    const auto least = static_cast<unsigned>(0.02f * H), most = static_cast<unsigned>(0.032f * H);
    sf::RenderTexture paper;
    if (!paper.create(shot.getSize().x, 2 * most))
        return 0;
    double best = 0;
    for (unsigned size = least; size <= most; ++size)
        for (const float fraction : {0.0f, 0.25f, 0.5f, 0.75f}) {
            const InkGrid text = renderedInk(paper, font, line, size, fraction);
            if (text.width > 0)
                best = std::max(best, bestPlace(shot, lines, text));
        }
    return best;
}

// Each line the row must show comes to stand below the panel (some only at
// the fit, at 5.3 s of the animation).
void expectShown(const Row& row, const RuntimeCopy& runtime)
{
    if (row.shows.empty())
        return;
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile((runtime / "src/animation_part/arial.ttf").string()));
    std::vector<double> best(row.shows.size(), 0.0);
    std::size_t lineCount = 0;
    const auto allShown = [&](const sf::Image& s) {
        const std::optional<Panel> panel = findPanel(s);
        if (!panel)
            return false;
        const Box below(0, bottom(panel->outer), static_cast<int>(s.getSize().x),
                        static_cast<int>(s.getSize().y) - bottom(panel->outer));
        const std::vector<Box> lines = touchingJoined(
            linesOf(inkPieces(s, {}, [&](int x, int y) { return below.contains(x, y); })));
        lineCount = lines.size();
        bool all = true;
        for (std::size_t i = 0; i < row.shows.size(); ++i) {
            best[i] = bestMatch(s, lines, font, row.shows[i]);
            all = all && best[i] >= sameTextShare;
        }
        return all;
    };
    waitForScreen(runtime / "shown.png", allShown, generousDeadline);
    for (std::size_t i = 0; i < row.shows.size(); ++i)
        EXPECT_GE(best[i], sameTextShare)
            << "the window does not say \"" << row.shows[i] << "\" below the panel ("
            << lineCount << " lines of ink there); see " << (runtime / "shown.png");
}

// How many lines the row's caption has, as the table writes it.
std::size_t linesOfCaption(const Row& row)
{
    const Texts& caption = demonstration(row.mode).window.deviationCaption;
    const std::string text = std::string(row.language) == "en" ? caption.english : caption.russian;
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_P(TextLayout, NoTextOverlapsAnotherOrLeavesItsPlace)
{
    const Row& row = GetParam();
    setenv("MOLBOX_LANG", row.language, 1);
    Process sim(runtime.dir(), simulationProgram, row.arguments);
    ASSERT_TRUE(waitForWindow("Molsim_project", generousDeadline)) << sim.standardError();

    // The window's first frames, before any result (the speeds may agree
    // with the law within a second): what stands below the panel then is
    // the caption alone.
    std::optional<sf::Image> early = waitForScreen(
        runtime / "early.png",
        [&](const sf::Image& s) {
            const std::optional<Panel> panel = findPanel(s);
            return panel && near(s.getPixel(2, s.getSize().y - 3), background) &&
                   findButtons(s, {0, bottom(panel->outer), static_cast<int>(s.getSize().x),
                                   static_cast<int>(s.getSize().y) - bottom(panel->outer)})
                           .size() == 2;
        },
        generousDeadline);
    ASSERT_TRUE(early) << "no window with its panel and buttons; see " << (runtime / "early.png");

    // The first plot.
    std::optional<Look> first;
    waitForScreen(
        runtime / "first.png", [&](const sf::Image& s) { return (first = look(s)).has_value(); },
        generousDeadline);
    ASSERT_TRUE(first) << lastProblem << "; see " << (runtime / "first.png");
    const Box belowPanel(0, bottom(first->panel.outer), static_cast<int>(first->shot.getSize().x),
                         static_cast<int>(first->shot.getSize().y) - bottom(first->panel.outer));
    const std::vector<Button> buttons = findButtons(first->shot, belowPanel);
    ASSERT_EQ(buttons.size(), 2u) << "the two buttons are not on the screen";
    expectTextsInPlace(*first, buttons);
    expectPartsApartAndWhole(*first, buttons);
    expectLegible(*first, buttons);
    expectShown(row, runtime);

    // The results that come later: new ink below the panel, each on a line
    // of its own, clear of what was there.
    if (row.laterLines > 0) {
        const auto isResult = [&](const Box& b) {
            return !meets(b, first->panel.outer) &&
                   std::none_of(buttons.begin(), buttons.end(),
                                [&](const Button& button) { return meets(b, button.outer); });
        };
        std::vector<Box> before;
        for (const Box& b : inkPieces(*early, first->plot.footprint))
            if (isResult(b))
                before.push_back(b);
        // New ink within the rows of a line that changes in place is that
        // line's, not a result of its own: it must stay in place and clear of
        // the buttons, but may touch the line's earlier ink.
        // Those lines are the ones under the caption's (the speeds' mean
        // free time, one line or two where it wraps).
        const std::vector<Box> earlyLines = touchingJoined(linesOf(before));
        const std::size_t captionLines = linesOfCaption(row);
        const auto updatesInPlace = [&](const Box& line) {
            if (!row.lowestLineUpdates)
                return false;
            for (std::size_t i = captionLines; i < earlyLines.size(); ++i)
                if (line.top < bottom(earlyLines[i]) && earlyLines[i].top < bottom(line))
                    return true;
            return false;
        };
        std::optional<Look> later;
        std::vector<Box> newLines, updatedLines;
        waitForScreen(
            runtime / "later.png",
            [&](const sf::Image& s) {
                later = look(s);
                if (!later)
                    return false;
                std::vector<Box> fresh;
                for (const Box& b : inkPieces(s, later->plot.footprint, [&](int x, int y) {
                         return !isInk(early->getPixel(x, y)) && belowPanel.contains(x, y);
                     }))
                    if (isResult(b))
                        fresh.push_back(b);
                newLines.clear();
                updatedLines.clear();
                for (const Box& line : linesOf(fresh))
                    (updatesInPlace(line) ? updatedLines : newLines).push_back(line);
                return static_cast<int>(newLines.size()) >= row.laterLines;
            },
            generousDeadline);
        ASSERT_TRUE(later && static_cast<int>(newLines.size()) >= row.laterLines)
            << "expected " << row.laterLines << " result lines of their own below the panel, found "
            << newLines.size() << "; " << lastProblem << "; see " << (runtime / "later.png");
        expectTextsInPlace(*later, buttons);
        expectLegible(*later, buttons);
        for (const Box& line : newLines) {
            for (const Box& old : before)
                EXPECT_FALSE(meets(line, grown(old, 1)))
                    << "a result " << describe(line) << " lands on the caption " << describe(old);
            for (const Box& button : {buttons[0].outer, buttons[1].outer})
                EXPECT_FALSE(meets(line, button))
                    << "a result " << describe(line) << " lands on a button " << describe(button);
        }
        for (const Box& line : updatedLines)
            for (const Box& button : {buttons[0].outer, buttons[1].outer})
                EXPECT_FALSE(meets(line, button))
                    << "a line that changes in place " << describe(line) << " lands on a button "
                    << describe(button);
    }
    pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(30s), 0);
}

// Without gnuplot (none in the layout, none on PATH) the plot area tells
// the teacher, in the window's language, to install it and that the
// demonstration runs on: lines of a size read from the back of the room,
// inside the panel's white, the animation running meanwhile.
class NoGnuplotNote : public testing::TestWithParam<const char*> {
protected:
    RuntimeCopy runtime;
};

TEST_P(NoGnuplotNote, StandsInsideThePanelInLinesOfItsOwn)
{
    setenv("MOLBOX_LANG", GetParam(), 1);
    const std::vector<std::string> decay = {"1", "20", "3", "5", "0.5", "0.05"};
    const fs::path records = runtime / "src/animation_part/statistics.dat";
    // The panel once the window runs: a shot of it without a note first, with
    // a plotting program that draws nothing (the labels and the blank
    // picture, where the note will stand), then one without gnuplot.
    const auto panelOnceRunning = [&](const std::string& name, std::optional<Panel>& panel) {
        return waitForScreen(
            runtime / name,
            [&](const sf::Image& s) {
                panel = findPanel(s);
                return panel && readLines(records).size() >= 2;
            },
            generousDeadline);
    };
    runtime.wrapPlottingProgram("exit 0");
    std::optional<Panel> panel;
    std::optional<sf::Image> without;
    {
        Process sim(runtime.dir(), simulationProgram, decay);
        ASSERT_TRUE(waitForWindow("Molsim_project", generousDeadline)) << sim.standardError();
        without = panelOnceRunning("without-note.png", panel);
        ASSERT_TRUE(without) << "the window with its panel";
        pressKey("Escape");
        ASSERT_EQ(sim.waitForExit(30s), 0);
    }
    fs::remove(records);
    fs::remove_all(runtime / "src/animation_part/gnuplot");
    std::vector<std::string> line = {"PATH=/nonexistent", simulationProgram};
    line.insert(line.end(), decay.begin(), decay.end());
    Process sim(runtime.dir(), "/usr/bin/env", line);
    ASSERT_TRUE(waitForWindow("Molsim_project", generousDeadline)) << sim.standardError();
    const std::optional<sf::Image> with = panelOnceRunning("note.png", panel);
    ASSERT_TRUE(with) << "the window with its panel, running without gnuplot";

    // The note: the ink in the panel that was not there before.
    const std::vector<Box> lines = linesOf(inkPieces(*with, {}, [&](int x, int y) {
        return panel->outer.contains(x, y) && !isInk(without->getPixel(x, y));
    }));
    ASSERT_EQ(lines.size(), 3u) << "the note's three lines; see " << (runtime / "note.png");
    const int shortestLegible = 12;  // px from the top of a capital to the foot of a "у"
    for (const Box& l : lines) {
        EXPECT_TRUE(inside(l, grown(panel->inner, -4)))
            << "a line of the note " << describe(l) << " leaves the panel's white " << describe(panel->inner);
        EXPECT_GE(l.height, shortestLegible) << describe(l);
    }
    EXPECT_TRUE(waitUntil([&] { return readLines(records).size() >= 5; }, generousDeadline))
        << "the demonstration runs on without its plot";
    pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(30s), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, NoGnuplotNote, testing::Values("ru", "en"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Quick rows: the decay of twenty discs (the fewest it judges) through the
// widest hole fits its constant at 5.3 s (λ = 0.12 ± 0.03 /s in 40 runs:
// four in ten have left by then, and that none has is a chance of 1e-5); the arrivals of fifty (the fewest they judge) through
// a wide hole leave the line within a second of the fit (the time and the
// constant); the speeds agree with Maxwell's law within seconds.
const std::vector<Row> quickRows = {
    {"ru", 1, {"1", "20", "3", "5", "0.188889", "0.1"}, 1},
    {"en", 1, {"1", "20", "3", "5", "0.188889", "0.1"}, 1},
    // The telegraph's mean stay stands from the first frame (a dash until the
    // disc changes sides); its numbers change in place.
    {"ru", 2, {"2", "25", "20", "0.4"}, 0, "", false, false, {"+1: левая половина"}},
    {"en", 2, {"2", "25", "20", "0.4"}, 0, "", false, false, {"+1: left half"}},
    {"ru", 3, {"3", "50", "3", "5", "0.1", "0.05"}, 2},
    {"en", 3, {"3", "50", "3", "5", "0.1", "0.05"}, 2},
    {"ru", 4, {"4", "1000", "3", "5"}, 1, "", true},
    {"en", 4, {"4", "1000", "3", "5"}, 1, "", true},
    // One disc: too few to test, said at once in place of the caption.
    {"ru", 4, {"4", "1", "3", "5"}, 0, "FewDiscs"},
    {"en", 4, {"4", "1", "3", "5"}, 0, "FewDiscs"},
    // The extremes of the sliders: one disc, too few to fit the decay or the
    // arrivals; the telegraph's partition closed, or its hole narrower than
    // the disc (43 px against 50 px on 1080 lines).
    {"ru", 1, {"1", "1", "3", "5", "0.233333", "0.04998"}, 0, "FewDiscs", false, false,
     {"Мало частиц, чтобы измерить", "постоянную распада: нужно от 20"}},
    {"en", 1, {"1", "1", "3", "5", "0.233333", "0.04998"}, 0, "FewDiscs", false, false,
     {"Too few discs to measure", "the decay constant: need 20"}},
    {"ru", 3, {"3", "1", "6", "5", "0.5", "0.04998"}, 0, "FewDiscs", false, false,
     {"Мало частиц, чтобы измерить", "скорость прихода: нужно от 50"}},
    {"en", 3, {"3", "1", "6", "5", "0.5", "0.04998"}, 0, "FewDiscs", false, false,
     {"Too few discs to measure", "the arrival rate: need 50"}},
    // The smallest hole, 5.4 px on 1080 lines, if sent without the launcher
    // (which widens it): no disc of radius 3 passes before the fit. A hundred
    // of them, a thin gas on every screen (a thousand crowd the small volume
    // of a small screen so that the walls let one through now and then).
    {"ru", 1, {"1", "100", "3", "5", "0.233333", "0.005"}, 0, "NothingPassed", false, false,
     {"За 5 с ни одна частица не прошла", "в отверстие: оценивать нечего"}},
    {"en", 1, {"1", "100", "3", "5", "0.233333", "0.005"}, 0, "NothingPassed", false, false,
     {"No disc passed the hole in 5 s:", "nothing to fit"}},
    {"ru", 2, {"2", "25", "20", "0"}, 0, "Closed", false, false,
     {"+1: левая половина", "Перегородка закрыта:"}},
    {"en", 2, {"2", "25", "20", "0"}, 0, "Closed", false, false,
     {"+1: left half", "The partition is closed:"}},
    {"ru", 2, {"2", "25", "20", "0.04"}, 0, "NarrowHole", false, false,
     {"Отверстие уже частицы:"}},
    {"en", 2, {"2", "25", "20", "0.04"}, 0, "NarrowHole", false, false,
     {"The hole is narrower than the disc:"}},
    // The fluctuations' two lines stand from the first frame; their numbers
    // change in place, no line of its own comes later.
    {"ru", 5, {"5", "500", "2", "5", "0.15", "0.1"}, 0},
    {"en", 5, {"5", "500", "2", "5", "0.15", "0.1"}, 0},
};

// The rows above, and for each demonstration of the table without one in a
// language a row that fails at once, so that a new demonstration's missing
// row shows as a failing test on every screen instead of a screen unchecked.
std::vector<Row> rowsOfTheTable()
{
    std::vector<Row> rows = quickRows;
    for (const Demonstration& d : demonstrations)
        for (const char* language : {"ru", "en"}) {
            const bool has = std::any_of(quickRows.begin(), quickRows.end(), [&](const Row& r) {
                return r.mode == d.number && std::string(r.language) == language;
            });
            if (!has)
                rows.push_back({language, d.number, {}, 0, "", false, true});
        }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, TextLayout, testing::ValuesIn(rowsOfTheTable()),
                         [](const testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.language) + "_Mode" +
                                    std::to_string(info.param.mode) + info.param.variant;
                         });

}  // namespace
