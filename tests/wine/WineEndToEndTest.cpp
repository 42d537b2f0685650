// The Windows simulation program under Wine on the test display, driven as
// a user drives it: the decay demonstration covers the screen without a
// frame, its discs move, its records and its plot (drawn by a stand-in
// plotting program built for Windows) arrive, Pause and Back work, a second
// run in the same folder is turned away, and a value the command line
// refuses on Linux is refused the same way. The launcher shows its main menu
// in either language and starts the decay demonstration.
#include "DemonstrationLayout.h"
#include "E2eSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

// The stand-in for gnuplot of the Windows build (defined by the build).
extern const char plotStandInProgram[];

namespace {

using namespace e2e;

const std::string wine = "/usr/bin/wine";
const std::string simulationExe = "Service/Molsim_project.exe";
// Wine names a program's X windows after its executable file.
const std::string simulationClass = "molsim_project.exe";
const std::vector<std::string> decayDefaults = {"1", "1000", "3", "5", "0.233333", "0.04998"};
constexpr int unusableArgumentStatus = 2;
constexpr int alreadyRunningStatus = 3;

std::vector<std::string> simulationRun(const std::vector<std::string>& arguments)
{
    std::vector<std::string> line{simulationExe};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return line;
}

// The share of pixels that differ between two pictures in a rectangle.
double changedShare(const sf::Image& a, const sf::Image& b, int left, int top, int width, int height)
{
    std::size_t changed = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            changed += a.getPixel(x, y) != b.getPixel(x, y);
    return double(changed) / (double(width) * height);
}

// The launcher: its buttons are bands of one fill colour on its background.
const std::string launcherExe = "Molbox.exe";
const std::string launcherClass = "molbox.exe";
const sf::Color launcherButtonFill{124, 192, 214};
constexpr int smallestButtonHeight = 20;  // px

struct Band {
    int top = 0, bottom = 0;
    int middle() const { return (top + bottom) / 2; }
};

// The runs of the button fill, at least a button high, down column `x`.
std::vector<Band> buttonsDown(const sf::Image& shot, int x)
{
    std::vector<Band> bands;
    int top = -1;
    const int height = int(shot.getSize().y);
    for (int y = 0; y <= height; ++y) {
        const bool fill = y < height && near(shot.getPixel(x, y), launcherButtonFill, 4);
        if (fill && top < 0)
            top = y;
        if (!fill && top >= 0) {
            if (y - top >= smallestButtonHeight)
                bands.push_back({top, y - 1});
            top = -1;
        }
    }
    return bands;
}

// Where the screenshots of the Windows programs are kept for a look
// (MOLBOX_WINE_SCREENSHOTS, or the working folder).
fs::path keptScreenshot(const std::string& name)
{
    const char* folder = std::getenv("MOLBOX_WINE_SCREENSHOTS");
    return fs::path(folder ? folder : ".") / name;
}

class WineEndToEnd : public testing::Test {
protected:
    fs::path part(const std::string& relative) const { return runtime / ("src/animation_part/" + relative); }

    void putPlotStandIn() const
    {
        fs::create_directories(part("gnuplot/bin"));
        fs::copy_file(plotStandInProgram, part("gnuplot/bin/gnuplot.exe"));
    }

    std::size_t recordCount() const { return readLines(part("statistics.dat")).size(); }

    RuntimeCopy runtime;
};

TEST_F(WineEndToEnd, TheDecayDemonstrationRunsFramelessWithItsPlotAndButtons)
{
    putPlotStandIn();
    const WindowLayout layout = layoutOfRun(decayDefaults);
    Process sim(runtime.dir(), wine, simulationRun(decayDefaults));
    const std::optional<Window> window = waitForWindow(simulationClass, generousDeadline);
    ASSERT_TRUE(window) << sim.standardError();
    expectFullScreenWindow(*window, "Режим 1");
    EXPECT_EQ(sim.standardOutput().substr(0, sim.standardOutput().find('\n')), "1080 1920\r")
        << "the first line is the screen's height and width, ended as Windows ends lines";

    // Records arrive, and the stand-in's picture shows in the plot area.
    ASSERT_TRUE(waitUntil([&] { return recordCount() >= 5; }, generousDeadline))
        << sim.standardError();
    for (const std::string& record : readLines(part("statistics.dat")))
        EXPECT_EQ(std::count(record.begin(), record.end(), ' '), 1) << "time and count: " << record;
    const std::optional<sf::Image> plotted = waitForScreen(
        runtime / "plotted.png", [&](const sf::Image& s) { return plotLineShare(s, layout) > 0.005; },
        generousDeadline);
    ASSERT_TRUE(plotted) << "no picture of the plotting program in the plot area";

    // The discs move: the vessel looks different a moment later.
    const sf::Image later = screenshot(runtime / "later.png");
    const int vesselWidth = int(layout.plotAreaPosition.x) - 50;
    EXPECT_GT(changedShare(*plotted, later, 0, 0, vesselWidth, 1080), 0.001);

    // Pause stops the records; a second press resumes them.
    ASSERT_TRUE(pauseAndWaitUntilShown(runtime / "paused.png", layout));
    const std::size_t whilePaused = recordCount();
    ASSERT_TRUE(waitForRewrites(part("gnuscript_mode1.txt"), 3, generousDeadline));
    EXPECT_EQ(recordCount(), whilePaused) << "nothing is recorded while paused";
    clickButton(layout.pauseButton, layout.buttonSize);
    EXPECT_TRUE(waitUntil([&] { return recordCount() > whilePaused + 2; }, generousDeadline));

    // A second run in the same folder leaves at once with its message.
    {
        Process second(runtime.dir(), wine, simulationRun(decayDefaults));
        EXPECT_EQ(second.waitForExit(generousDeadline), alreadyRunningStatus);
        EXPECT_NE(second.standardError().find("a demonstration is already running in this folder"),
                  std::string::npos)
            << second.standardError();
    }

    clickButton(layout.backButton, layout.buttonSize);
    EXPECT_EQ(sim.waitForExit(generousDeadline), 0) << sim.standardError();
}

TEST_F(WineEndToEnd, AValueTheCommandLineRefusesOnLinuxIsRefusedTheSameWay)
{
    std::vector<std::string> arguments = decayDefaults;
    arguments[2] = "nan";
    Process sim(runtime.dir(), wine, simulationRun(arguments));
    EXPECT_EQ(sim.waitForExit(generousDeadline), unusableArgumentStatus);
    const std::string error = sim.standardError();
    EXPECT_EQ(error.rfind("Molsim_project: argument 3 (\"nan\") ", 0), 0u) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_EQ(sim.standardOutput(), "");
    EXPECT_FALSE(windowExists(simulationClass));
}

// The speed demonstration covers the screen with its own title, and its
// histogram of speeds is rewritten at every counting tick.
TEST_F(WineEndToEnd, TheSpeedDemonstrationRunsAndRewritesItsHistogram)
{
    putPlotStandIn();
    const std::vector<std::string> speedDefaults = {"4", "1000", "3", "5"};
    Process sim(runtime.dir(), wine, simulationRun(speedDefaults));
    const std::optional<Window> window = waitForWindow(simulationClass, generousDeadline);
    ASSERT_TRUE(window) << sim.standardError();
    expectFullScreenWindow(*window, "Режим 4");
    const fs::path histogram = part("statistics_mode4.dat");
    ASSERT_TRUE(waitForRewrites(histogram, 3, generousDeadline)) << sim.standardError();
    const std::vector<std::string> rows = readLines(histogram);
    EXPECT_GE(rows.size(), 10u) << "a row per bin of speed";
    for (const std::string& row : rows)
        EXPECT_EQ(std::count(row.begin(), row.end(), ' '), 2) << "speed, start's and latest density: " << row;
    pressKey("Escape");
    EXPECT_EQ(sim.waitForExit(generousDeadline), 0) << sim.standardError();
}

// The ensemble runner runs a demonstration without a window and writes its
// table; without a gnuplot it says that the picture could not be drawn and
// still ends well.
TEST_F(WineEndToEnd, TheEnsembleRunnerWritesItsTable)
{
    const fs::path out = runtime / "ensemble";
    fs::create_directories(out);
    Process runner(runtime.dir(), wine,
                   {"Service/molsim-ensemble.exe", "--runs", "4", "--seconds", "3", "--jobs", "2", "--out",
                    "ensemble", "1", "100", "3", "5", "0.233333", "0.04998"});
    EXPECT_EQ(runner.waitForExit(generousDeadline), 0) << runner.standardError();
    const std::vector<std::string> table = readLines(out / "ensemble.csv");
    ASSERT_GE(table.size(), 3u) << "a header and rows in time";
    EXPECT_EQ(table.front().rfind("time_s,mean,sd,", 0), 0u) << table.front();
    EXPECT_NE(runner.standardOutput().find("4 runs of 3.0 s"), std::string::npos) << runner.standardOutput();
}

struct LauncherLanguage {
    const char* name;
    bool english;  // chosen with the menu's "English" button
    const char* demonstrationTitle;
};

void PrintTo(const LauncherLanguage& c, std::ostream* out) { *out << c.name; }

class WineLauncher : public WineEndToEnd, public testing::WithParamInterface<LauncherLanguage> {
protected:
    // The launcher keeps the language chosen last in the registry of the
    // Wine prefix; without it, it starts in Russian.
    void SetUp() override { run("wine reg delete 'HKCU\\Software\\Molbox' /f >/dev/null 2>&1"); }
    // Ending the wine command does not end the Windows program it started:
    // every program of the prefix is ended, so the next test meets none.
    void TearDown() override
    {
        run("timeout 30 wineserver -k 2>/dev/null");
        waitUntil([] { return !windowExists(launcherClass); }, generousDeadline);
    }
};

// The rightmost column of the fill in row `y`.
int rightEdgeOfFill(const sf::Image& shot, int y)
{
    for (int x = int(shot.getSize().x) - 1; x >= 0; --x)
        if (near(shot.getPixel(x, y), launcherButtonFill, 4))
            return x;
    return -1;
}

// Drives the launcher on the screen: it covers the screen with its main
// menu (four buttons down the middle), "Демонстрации" leads to the form,
// the decay demonstration chosen and "Запуск" pressed, its window appears
// with the title of its language. Screenshots of passing states go to
// `scratch`, the ones worth keeping to keptScreenshot().
void startTheDecayDemonstrationFromTheLauncher(const LauncherLanguage& language, const fs::path& scratch)
{
    // Wine gives a Qt program more than one X window of its class; the
    // launcher's own carries its title.
    EXPECT_TRUE(waitUntil(
        [&] {
            const std::string geometry =
                run("for w in $(xdotool search --classname '" + launcherClass +
                    "' 2>/dev/null); do [ \"$(xdotool getwindowname $w)\" = Molbox ] && "
                    "xdotool getwindowgeometry --shell $w; done");
            return geometry.find("X=0\nY=0\nWIDTH=1920\nHEIGHT=1080\n") != std::string::npos;
        },
        generousDeadline))
        << "the launcher's window \"Molbox\" covers the screen";

    // The menu's buttons, looked for down a column right of their texts.
    const int middle = 960, beside = 1300;  // left of the language buttons too
    std::optional<sf::Image> menu = waitForScreen(
        keptScreenshot("wine-launcher-menu-last.png"), [&](const sf::Image& s) { return buttonsDown(s, beside).size() == 4; },
        generousDeadline);
    ASSERT_TRUE(menu) << "the main menu's four buttons";
    if (language.english) {
        // "English", the right one of the two buttons under the menu's right end.
        const Band first = buttonsDown(*menu, beside)[0];
        const int right = rightEdgeOfFill(*menu, first.middle());
        click(right - 38, buttonsDown(*menu, beside)[3].bottom + 21);
        const sf::Image russian = *menu;
        menu = waitForScreen(
            scratch / "menu-en.png",
            [&](const sf::Image& s) {
                return changedShare(russian, s, middle - 200, first.top, 400, first.bottom - first.top) > 0.01;
            },
            generousDeadline);
        ASSERT_TRUE(menu) << "the menu's texts change to English";
    }
    menu->saveToFile(keptScreenshot(std::string("wine-launcher-menu-") + language.name + ".png").string());

    // "Демонстрации": the form, with "Запуск" and "Назад" on its left.
    click(middle, buttonsDown(*menu, beside)[0].middle());
    // "Запуск" and "Назад", looked for left of their texts.
    const int leftColumn = 60, leftMiddle = 296;
    const std::optional<sf::Image> form = waitForScreen(
        scratch / "form.png",
        [&](const sf::Image& s) {
            return buttonsDown(s, beside).empty() && buttonsDown(s, leftColumn).size() == 2;
        },
        generousDeadline);
    ASSERT_TRUE(form) << "the demonstrations' form";

    // The first demonstration's choice, at the left of the row of choices
    // above the sliders: the displays beside the sliders show its defaults.
    const int choicesRow = 254;
    click(700, choicesRow);
    const int displaysLeft = 1400, displaysTop = 320, displaysWidth = 400, displaysHeight = 520;
    ASSERT_TRUE(waitForScreen(
        keptScreenshot(std::string("wine-launcher-form-") + language.name + ".png"),
        [&](const sf::Image& s) {
            return changedShare(*form, s, displaysLeft, displaysTop, displaysWidth, displaysHeight) > 0.001;
        },
        generousDeadline))
        << "the displays beside the sliders show the decay demonstration's values";

    // "Запуск": the demonstration's window.
    click(leftMiddle, buttonsDown(*form, leftColumn)[0].middle());
    const std::optional<Window> demonstration = waitForWindow(simulationClass, generousDeadline);
    ASSERT_TRUE(demonstration) << "the demonstration's window";
    expectFullScreenWindow(*demonstration, language.demonstrationTitle);
}

TEST_P(WineLauncher, ShowsItsMainMenuAndStartsTheDecayDemonstration)
{
    const LauncherLanguage& language = GetParam();
    putPlotStandIn();
    Process launcher(runtime.dir(), wine, {launcherExe});
    startTheDecayDemonstrationFromTheLauncher(language, runtime.dir());
    ASSERT_FALSE(HasFatalFailure()) << launcher.standardError();
    // Its plot.
    const WindowLayout layout = layoutOfRun(decayDefaults);
    EXPECT_TRUE(waitForScreen(
        keptScreenshot(std::string("wine-decay-from-launcher-") + language.name + ".png"),
        [&](const sf::Image& s) { return plotLineShare(s, layout) > 0.005; }, generousDeadline));
    pressKey("Escape");
    EXPECT_TRUE(waitUntil([] { return !windowExists(simulationClass); }, generousDeadline));
    // Looked for until found: one look while Wine takes the demonstration's
    // windows down can miss it (xdotool's search ends on a window that goes
    // away under it).
    EXPECT_TRUE(waitUntil([] { return windowExists(launcherClass); }, generousDeadline))
        << "the launcher stays for the next demonstration; its exit: "
        << launcher.waitForExit(0ms).value_or(999) << " " << launcher.standardError();
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, WineLauncher,
    testing::Values(LauncherLanguage{"Russian", false, "Режим 1"},
                    LauncherLanguage{"English", true, "Mode 1"}),
    [](const testing::TestParamInfo<LauncherLanguage>& info) { return std::string(info.param.name); });

// What a Start-menu entry (a Windows shell link, .lnk) starts: its target's
// local path and its working folder, read as Windows reads them (the link's
// header, its item list skipped, its link information, its strings).
struct ShellLink {
    std::string target;         // C:\...\Molbox.exe
    std::string workingFolder;  // C:\...\ (empty when it names none)
};

std::optional<ShellLink> readShellLink(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto u16 = [&](std::size_t at) {
        return at + 2 <= bytes.size() ? std::uint32_t(std::uint8_t(bytes[at])) |
                                            std::uint32_t(std::uint8_t(bytes[at + 1])) << 8
                                      : 0u;
    };
    const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    constexpr std::uint32_t headerSize = 0x4c;
    enum : std::uint32_t { hasItemList = 0x1, hasLinkInfo = 0x2, hasName = 0x4, hasRelativePath = 0x8,
                           hasWorkingFolder = 0x10, unicode = 0x80 };
    if (bytes.size() < headerSize || u32(0) != headerSize)
        return std::nullopt;
    const std::uint32_t flags = u32(0x14);
    std::size_t at = headerSize;
    if (flags & hasItemList)
        at += 2 + u16(at);
    ShellLink link;
    if (flags & hasLinkInfo) {
        const std::size_t localPath = at + u32(at + 16);
        if (localPath < bytes.size())
            link.target = bytes.c_str() + localPath;
        at += u32(at);
    }
    for (const std::uint32_t field : {hasName, hasRelativePath, hasWorkingFolder}) {
        if (!(flags & field))
            continue;
        const std::size_t length = u16(at);
        std::string text;
        for (std::size_t k = 0; k < length; ++k)  // the entries' names are ASCII here
            text += char(flags & unicode ? u16(at + 2 + 2 * k) : std::uint8_t(bytes[at + 2 + k]));
        at += 2 + length * (flags & unicode ? 2 : 1);
        text.resize(std::min(text.size(), text.find('\0')));  // Wine counts the string's end too
        if (field == hasWorkingFolder)
            link.workingFolder = text;
    }
    if (link.target.empty() || at > bytes.size())
        return std::nullopt;
    return link;
}

// Molbox installed for every user of the machine from its Windows Installer
// package, into a Program Files the user may not write in
// (tests/wine/installer_test.sh installs it into an ordinary account's
// prefix and names them in the environment): the Start-menu entry starts
// the launcher, the launcher the decay demonstration, and its records and
// plot arrive in the user's own %LOCALAPPDATA%\Molbox, nothing in the
// installed folder. Skipped when no install is named.
class WineInstalled : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"MOLBOX_WINE_PUPIL", "MOLBOX_WINE_PUPIL_PREFIX", "MOLBOX_WINE_PUPIL_HOME",
                                 "MOLBOX_WINE_PUPIL_ENTRY", "MOLBOX_WINE_PUPIL_LANGUAGE"})
            if (!std::getenv(name))
                GTEST_SKIP() << name << " names no installed Molbox (tests/wine/installer_test.sh does)";
        pupil = std::getenv("MOLBOX_WINE_PUPIL");
        prefix = std::getenv("MOLBOX_WINE_PUPIL_PREFIX");
        home = std::getenv("MOLBOX_WINE_PUPIL_HOME");
        entry = std::getenv("MOLBOX_WINE_PUPIL_ENTRY");
        english = std::string(std::getenv("MOLBOX_WINE_PUPIL_LANGUAGE")) == "en";
    }
    void TearDown() override
    {
        if (!pupil.empty())
            run(asPupil({"timeout", "30", "wineserver", "-k"}) + " 2>/dev/null");
    }

    // A command line run as the pupil, in their prefix, quoted for the shell.
    std::string asPupil(const std::vector<std::string>& command) const
    {
        std::string line = "/usr/sbin/runuser ";
        for (const std::string& word : pupilCommand(command))
            line += "'" + word + "' ";
        return line;
    }
    std::vector<std::string> pupilCommand(const std::vector<std::string>& command) const
    {
        std::vector<std::string> line = {"-u", pupil, "--", "env", "HOME=" + home.string(),
                                         "WINEPREFIX=" + prefix.string(),
                                         "WINEARCH=win64", "WINEDEBUG=-all",
                                         "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d"};
        line.insert(line.end(), command.begin(), command.end());
        return line;
    }
    fs::path userFolder() const
    {
        return prefix / "drive_c/users" / pupil / "AppData/Local/Molbox/src/animation_part";
    }

    std::string pupil;
    fs::path prefix;
    fs::path home;
    fs::path entry;  // the Start-menu entry
    bool english = false;
};

TEST_F(WineInstalled, TheStartMenuEntryStartsADemonstrationThatWritesInTheUsersFolder)
{
    const fs::path installed = prefix / "drive_c/Program Files/Molbox";
    ASSERT_TRUE(fs::exists(installed / "Molbox.exe"));
    const fs::path scratch = fs::temp_directory_path() / ("molbox-installed-" + pupil);
    fs::create_directories(scratch);
    // The entry's target from its working folder, as the Start menu starts it
    // (Wine 8's own "start" of a link made by its Windows Installer loops).
    const std::optional<ShellLink> link = readShellLink(entry);
    ASSERT_TRUE(link) << entry << " is no shell link";
    EXPECT_EQ(link->target, "C:\\Program Files\\Molbox\\Molbox.exe");
    EXPECT_EQ(link->workingFolder, "C:\\Program Files\\Molbox\\");
    std::string folder = link->workingFolder;  // without its last backslash, which would
    if (!folder.empty() && folder.back() == '\\')  // quote the command line's quotation mark
        folder.pop_back();
    Process start(scratch, "/usr/sbin/runuser", pupilCommand({"wine", "start", "/d", folder, link->target}));
    const LauncherLanguage language =
        english ? LauncherLanguage{"English", true, "Mode 1"} : LauncherLanguage{"Russian", false, "Режим 1"};
    startTheDecayDemonstrationFromTheLauncher(language, scratch);
    ASSERT_FALSE(HasFatalFailure()) << start.standardError();

    const fs::path records = userFolder() / "statistics.dat";
    EXPECT_TRUE(waitUntil([&] { return fs::exists(records) && readLines(records).size() >= 5; }, generousDeadline))
        << "the records arrive in " << records;
    const WindowLayout layout = layoutOfRun(decayDefaults);
    EXPECT_TRUE(waitForScreen(
        keptScreenshot("wine-installed-decay-" + pupil + ".png"),
        [&](const sf::Image& s) { return plotLineShare(s, layout) > 0.005; }, generousDeadline))
        << "the plot of the gnuplot installed beside Molbox";
    EXPECT_TRUE(fs::exists(userFolder() / "plots/gnuplot.png"));
    EXPECT_TRUE(fs::exists(userFolder() / "gnuscript_mode1.txt"));
    for (const char* written : {"statistics.dat", "gnuscript_mode1.txt", "plots/gnuplot.png", "demonstration.lock"})
        EXPECT_FALSE(fs::exists(installed / "src/animation_part" / written)) << written << " in the installed folder";
    pressKey("Escape");
    EXPECT_TRUE(waitUntil([] { return !windowExists(simulationClass); }, generousDeadline));
}

}  // namespace
