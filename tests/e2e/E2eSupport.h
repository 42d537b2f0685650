#pragma once

// End-to-end support: the installed programs run in a fresh copy of the
// run-time folder on the X display of the test run (Xvfb 1920x1080x24), are
// driven with xdotool and looked at through screenshots.

#include <SFML/Graphics/Image.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A fresh copy of the installed run-time folder in a temporary directory,
// removed again at the end of the test.
class RuntimeCopy {
public:
    RuntimeCopy();
    ~RuntimeCopy();
    RuntimeCopy(const RuntimeCopy&) = delete;
    RuntimeCopy& operator=(const RuntimeCopy&) = delete;

    const fs::path& dir() const { return root; }
    fs::path operator/(const std::string& relative) const { return root / relative; }

    // Puts a shell script in the plotting program's place that runs
    // `shellLines` in the run-time folder and then the real gnuplot.
    void wrapPlottingProgram(const std::string& shellLines) const;

private:
    fs::path root;
};

// A program of the run-time folder started in it, with its standard output
// and error kept in files (in the working directory, or in `outputDirectory`
// when one is given). A program still running at the end is killed.
class Process {
public:
    Process(const fs::path& workingDirectory, const std::string& program,
            const std::vector<std::string>& arguments, const fs::path& outputDirectory = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return child; }
    // The exit status, or nothing if the program is still running after `timeout`
    // (or was ended by a signal: then -signal).
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    std::string standardOutput() const;
    std::string standardError() const;

private:
    pid_t child = 0;
    fs::path outPath, errPath;
    std::optional<int> status;
};

// Waits until `condition` holds, checking every `interval`; false after `timeout`.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval = 50ms);

// How long a test waits for a state of a program that a loaded machine
// (sanitizer builds, other processes on every core) reaches only slowly.
inline constexpr std::chrono::milliseconds generousDeadline = 120s;

// Waits until `file` has been written `count` more times (its modification
// time has moved on that often): the program has gone on working meanwhile.
bool waitForRewrites(const fs::path& file, int count, std::chrono::milliseconds timeout);

// The output of a command run through the shell (the test's own fixed commands).
std::string run(const std::string& command);

// An X server of its own (Xvfb, with RandR) with one screen of `width` x
// `height`, on a free display number; ended with the object. `name()` is
// ":N", or empty when the server could not start.
class VirtualDisplay {
public:
    VirtualDisplay(unsigned width, unsigned height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return display; }

private:
    pid_t server = -1;
    std::string display;
};

// The window of a program, found by its X class name (the program's name),
// once it has settled in its place.
struct Window {
    std::string id;
    std::string title;
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
};
std::optional<Window> waitForWindow(const std::string& className, std::chrono::milliseconds timeout);
bool windowExists(const std::string& className);

// The simulation window covers the whole 1920 x 1080 test display and carries `title`.
void expectFullScreenWindow(const Window& window, const std::string& title);

void click(int x, int y, int button = 1);
void pressKey(const std::string& key);

// A screenshot of the whole display.
sf::Image screenshot(const fs::path& file);

// Takes screenshots until one `shows` what is looked for, and gives it;
// nothing when none has by `timeout`. A look at the screen costs the test
// and the X server a copy of the whole screen (about a tenth of a second of
// processor time), so they are taken screenLookInterval apart.
inline constexpr std::chrono::milliseconds screenLookInterval = 250ms;
std::optional<sf::Image> waitForScreen(const fs::path& file,
                                       const std::function<bool(const sf::Image&)>& shows,
                                       std::chrono::milliseconds timeout);

// The colours of the simulation window.
inline const std::string simulationProgram = "Service/Molsim_project";
inline const sf::Color wallColour{220, 20, 60};
inline const sf::Color panelOutline{30, 144, 255};
inline const sf::Color buttonFill{169, 169, 169};
inline const sf::Color buttonOutline{105, 105, 105};
inline const sf::Color pausedButtonOutline{0, 0, 255};
inline const sf::Color background{220, 220, 220};
inline const sf::Color plotLine{0, 0, 128};  // gnuplot's data line

// A translucent tint laid over white, as the window draws its volumes and halves.
sf::Color overWhite(sf::Color tint);

sf::Color pixel(const sf::Image& image, float x, float y);

// The fraction of pixels in a rectangle that are within `tolerance` of `colour`
// in every channel.
double shareOfColour(const sf::Image& image, int left, int top, int width, int height,
                     sf::Color colour, int tolerance = 8);
double shareOfColour(const sf::Image& image, sf::Vector2f position, sf::Vector2f size,
                     sf::Color colour, int tolerance = 8);
bool near(sf::Color a, sf::Color b, int tolerance = 8);

std::string readFile(const fs::path& path);
std::vector<std::string> readLines(const fs::path& path);

}  // namespace e2e
