// The telegraph animation as the program builds it for a 1920 x 1080
// monitor: its box and particles at the monitor's size, the window layout of
// the worked example, and what the constructor leaves on disk. The font's
// glyphs need an X display (run through on_xvfb.sh) of any size.
#include "TelegraphAnimation.h"

#include "DemonstrationFiles.h"
#include "PlotImage.h"
#include "PlotScript.h"
#include "StatisticsFile.h"

#include <SFML/Window/Context.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

// The blank plot picture in the checkout (defined by the build).
extern const char blankImageFile[];

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh working folder with the blank picture and the font where the
// program looks for them, current for the life of the object.
class WorkingFolder {
public:
    WorkingFolder() : previous(fs::current_path())
    {
        std::string pattern = (fs::temp_directory_path() / "molsim-telegraph-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "src/animation_part/plots");
        fs::copy_file(blankImageFile, root / blankImagePath);
        fs::copy_file(FONT_FILE, root / "src/animation_part/arial.ttf");
        fs::current_path(root);
    }
    ~WorkingFolder()
    {
        fs::current_path(previous);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

private:
    fs::path previous;
    fs::path root;
};

class TelegraphAnimationTest : public testing::Test {
protected:
    // One graphics context for the whole test program keeps one connection
    // to the display open, instead of a new one for every animation.
    static void SetUpTestSuite() { context = new sf::Context; }
    static void TearDownTestSuite()
    {
        delete context;
        context = nullptr;
    }
    static sf::Context* context;

    WorkingFolder folder;
};

sf::Context* TelegraphAnimationTest::context = nullptr;

// The monitor of the worked example; the display's own size plays no part.
const MonitorArea fullHd{0, 0, 1920, 1080};

void expectAt(sf::Vector2f actual, sf::Vector2f expected, const std::string& what)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
}

// The window layout of the worked example does not depend on the hole.
TEST_F(TelegraphAnimationTest, WorkedExampleLayout)
{
    const TelegraphAnimation a(fullHd, 30, 7.0f, 5.0f, 0.1f);
    // The picture: whole pixels, within the worked example's plot area
    // ((1092, 108), 720 x 480.6) up to its right edge, right of the count
    // axis, between the title and the time axis.
    const sf::FloatRect picture = a.window.plot.plotArea.getGlobalBounds();
    EXPECT_EQ(picture.left, std::round(picture.left));
    EXPECT_EQ(picture.width, std::round(picture.width));
    EXPECT_EQ(picture.height, std::round(picture.height));
    EXPECT_GE(picture.left, 1092.0f);
    EXPECT_LE(picture.left + picture.width, 1092.0f + 720.0f);
    EXPECT_GT(picture.left + picture.width, 1092.0f + 719.0f);
    const sf::FloatRect count = a.window.plot.countAxisLabel.getGlobalBounds();
    const sf::FloatRect title = a.window.plot.plotTitle.getGlobalBounds();
    const sf::FloatRect time = a.window.plot.timeAxisLabel.getGlobalBounds();
    EXPECT_LE(count.left + count.width, picture.left);
    EXPECT_LE(title.top + title.height, picture.top);
    EXPECT_GE(time.top, picture.top + picture.height);
    EXPECT_EQ(a.window.plot.countAxisLabel.getRotation(), 270.0f);
    for (const sf::Text* label : {&a.window.plot.timeAxisLabel, &a.window.plot.countAxisLabel, &a.window.plot.plotTitle}) {
        EXPECT_EQ(label->getCharacterSize(), 29u);
        EXPECT_EQ(label->getFillColor(), sf::Color::Black);
    }

    expectAt(a.window.plot.plotPanel.getPosition(), {1072.8f, 37.8f}, "panel");
    expectAt(a.window.plot.plotPanel.getSize(), {749.0f, 596.6f}, "panel size");

    expectAt(a.window.controls.backButton.getPosition(), {1458.0f, 793.8f}, "Back");
    expectAt(a.window.controls.pauseButton.getPosition(), {1101.6f, 793.8f}, "Pause");
    expectAt(a.window.controls.backButton.getSize(), {270.0f, 124.2f}, "Back size");
    expectAt(a.window.controls.pauseButton.getSize(), {270.0f, 124.2f}, "Pause size");
    for (const auto& [caption, button] :
         {std::pair{&a.window.controls.backLabel, &a.window.controls.backButton},
          std::pair{&a.window.controls.pauseLabel, &a.window.controls.pauseButton}}) {
        const sf::FloatRect c = caption->getGlobalBounds();
        const sf::FloatRect grey(button->getPosition(), button->getSize());
        EXPECT_TRUE(grey.contains(c.left, c.top) && grey.contains(c.left + c.width, c.top + c.height));
    }
    EXPECT_EQ(a.window.controls.backLabel.getCharacterSize(), 86u);
    EXPECT_EQ(a.window.controls.pauseLabel.getCharacterSize(), 86u);
}

std::string utf8(const sf::String& s)
{
    const auto bytes = s.toUtf8();
    return {bytes.begin(), bytes.end()};
}

TEST_F(TelegraphAnimationTest, TheTextsAroundThePlot)
{
    const TelegraphAnimation a(fullHd, 30, 7.0f, 5.0f, 0.1f);
    EXPECT_EQ(utf8(a.window.plot.timeAxisLabel.getString()), "Время, с");
    EXPECT_EQ(utf8(a.window.plot.countAxisLabel.getString()), "Положение частицы");
    EXPECT_EQ(utf8(a.window.plot.plotTitle.getString()),
              "Телеграфный сигнал, отражающий зависимость\n\t\t\tположения частицы от времени");
}

TEST_F(TelegraphAnimationTest, TheBoxAtTheScreensSize)
{
    const TelegraphAnimation a(fullHd, 30, 7.0f, 5.0f, 0.1f);
    EXPECT_EQ(a.window.monitor.width, 1920u);
    EXPECT_EQ(a.window.monitor.height, 1080u);
    EXPECT_EQ(a.run.frameRate, 30u);
    EXPECT_TRUE(a.run.running);
    EXPECT_FALSE(a.run.paused);
    EXPECT_EQ(a.run.frameCounter, 0u);
    EXPECT_FLOAT_EQ(a.box.centreLine, 508.8f);
    EXPECT_FLOAT_EQ(a.box.holeWidth, 108.0f);
    expectAt(a.box.walls[TelegraphBox::leftWall].shape.getPosition(), {76.8f, 86.4f}, "left wall");
    expectAt(a.box.walls[TelegraphBox::rightWall].shape.getPosition(), {919.2f, 86.4f},
             "right wall");
    expectAt(a.box.walls[TelegraphBox::upperPiece].shape.getPosition(), {498.0f, 86.4f},
             "upper piece");
    // The hole lies between the inner edges of the top and bottom walls.
    EXPECT_GE(a.box.upperPieceLength, 21.6f);
    EXPECT_LE(a.box.upperPieceLength, 864.0f - 21.6f - 108.0f);
}

struct RadiusCase {
    float radius;
    std::size_t others;
};

// Names the case in test listings and failures.
void PrintTo(const RadiusCase& c, std::ostream* out) { *out << "radius " << c.radius; }

class Particles : public TelegraphAnimationTest,
                  public testing::WithParamInterface<RadiusCase> {};

TEST_P(Particles, OneTrackedAmongTheOthers)
{
    const RadiusCase c = GetParam();
    const float speed = 4.0f;
    for (int run = 0; run < 3; ++run) {
        const TelegraphAnimation a(fullHd, 30, c.radius, speed, 0.4f);
        ASSERT_EQ(a.particles.size(), c.others);
        const Particle& p = a.trackedParticle;
        EXPECT_GE(p.velocity.y, 0.0f);
        EXPECT_NEAR(std::hypot(p.velocity.x, p.velocity.y), speed, 1e-5f);
        EXPECT_EQ(p.shape.getFillColor(), sf::Color(0, 0, 255, 255));
        EXPECT_EQ(p.radius(), c.radius);
        for (const Particle& q : a.particles) {
            EXPECT_EQ(q.shape.getFillColor(), sf::Color(0, 0, 255, 50));
            EXPECT_EQ(q.radius(), c.radius);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Radii, Particles, testing::Values(
    RadiusCase{3.0f, 133}, RadiusCase{5.0f, 80}, RadiusCase{7.0f, 57}, RadiusCase{25.0f, 16}));

// The hole is drawn anew for every run.
TEST_F(TelegraphAnimationTest, TheHoleMovesFromRunToRun)
{
    const TelegraphAnimation first(fullHd, 30, 7.0f, 5.0f, 0.1f);
    bool moved = false;
    for (int run = 0; run < 5 && !moved; ++run)
        moved = TelegraphAnimation(fullHd, 30, 7.0f, 5.0f, 0.1f).box.upperPieceLength !=
                first.box.upperPieceLength;
    EXPECT_TRUE(moved);
}

// The constructor says nothing, resets the plot picture and empties the
// signal file before any plot can read it; the count file is not its own.
TEST_F(TelegraphAnimationTest, TheConstructorEmptiesOnlyTheSignal)
{
    writeFile(countStatisticsPath, "0 1000\n");
    writeFile(signalStatisticsPath, "0 1\n0.333333 1\n");
    writeFile(plotImagePath, "an old plot");

    std::ostringstream captured;
    std::streambuf* const standardOutput = std::cout.rdbuf(captured.rdbuf());
    sf::Vector2u pictureSize;
    {
        const TelegraphAnimation a(fullHd, 30, 25.0f, 20.0f, 0.4f);
        pictureSize = a.window.plot.pictureSize();
    }
    std::cout.rdbuf(standardOutput);

    EXPECT_EQ(captured.str(), "");
    EXPECT_EQ(readFile(countStatisticsPath), "0 1000\n");
    EXPECT_TRUE(fs::exists(signalStatisticsPath));
    EXPECT_EQ(readFile(signalStatisticsPath), "");
    // The blank picture, white at the size gnuplot will draw.
    sf::Image blank;
    ASSERT_TRUE(blank.loadFromFile(plotImagePath));
    EXPECT_EQ(blank.getSize(), pictureSize);
    EXPECT_EQ(blank.getPixel(0, 0), sf::Color::White);
    EXPECT_EQ(blank.getPixel(pictureSize.x - 1, pictureSize.y - 1), sf::Color::White);
    EXPECT_FALSE(fs::exists(telegraphScriptPath));
}

// A closed partition: the two pieces meet and fill the partition's height.
TEST_F(TelegraphAnimationTest, AHoleOfNothingClosesThePartition)
{
    const TelegraphAnimation a(fullHd, 30, 25.0f, 20.0f, 0.0f);
    EXPECT_EQ(a.box.holeWidth, 0.0f);
    EXPECT_FLOAT_EQ(a.box.upperPieceLength + a.box.lowerPieceLength, 864.0f);
}

}  // namespace
