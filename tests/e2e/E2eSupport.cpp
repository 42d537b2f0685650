#include "E2eSupport.h"

#include "DisplayHold.h"
#include "ScreenGrab.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

// The installed run-time folder that the tests copy (defined by the build).
extern const char molboxRuntimeDir[];

namespace e2e {

namespace {

int copyCount = 0;

// Notes a display or a program's output file for tests/with_deadline.sh,
// which keeps them when the test runs out of time.
void noteForDeadline(const char* list, const std::string& entry)
{
    if (const char* registry = std::getenv("MOLBOX_TEST_REGISTRY"))
        std::ofstream(fs::path(registry) / list, std::ios::app) << entry << '\n';
}

}  // namespace

RuntimeCopy::RuntimeCopy()
{
    root = fs::temp_directory_path() /
           ("molbox-e2e-" + std::to_string(getpid()) + "-" + std::to_string(copyCount++));
    fs::remove_all(root);
    fs::copy(molboxRuntimeDir, root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // Files a previous run may have left in the installed folder do not belong to a fresh copy.
    for (const char* generated :
         {"src/animation_part/statistics.dat", "src/animation_part/statistics_mode2.dat",
          "src/animation_part/plots/gnuplot.png", "src/animation_part/gnuscript_mode1.txt",
          "src/animation_part/gnuscript_mode2.txt", "src/animation_part/gnuscript_mode3.txt"})
        fs::remove(root / generated);
}

RuntimeCopy::~RuntimeCopy()
{
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

void RuntimeCopy::wrapPlottingProgram(const std::string& shellLines) const
{
    const fs::path gnuplot = root / "src/animation_part/gnuplot/bin/gnuplot";
    const fs::path real = fs::canonical(gnuplot);
    fs::remove(gnuplot);
    std::ofstream(gnuplot, std::ios::binary)
        << "#!/bin/sh\n" << shellLines << "\nexec '" << real.string() << "' \"$@\"\n";
    fs::permissions(gnuplot, fs::perms::owner_all | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec);
}

Process::Process(const fs::path& workingDirectory, const std::string& program,
                 const std::vector<std::string>& arguments, const fs::path& outputDirectory)
{
    static int count = 0;
    const std::string tag = std::to_string(count++);
    const fs::path& output = outputDirectory.empty() ? workingDirectory : outputDirectory;
    outPath = output / ("stdout-" + tag + ".txt");
    errPath = output / ("stderr-" + tag + ".txt");
    noteForDeadline("programs", outPath.string());
    noteForDeadline("programs", errPath.string());
    child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        if (chdir(workingDirectory.c_str()) != 0)
            _exit(127);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execve(program.c_str(), argv.data(), environ);
        _exit(127);
    }
}

Process::~Process()
{
    if (!status) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

std::optional<int> Process::waitForExit(std::chrono::milliseconds timeout)
{
    waitUntil(
        [this] {
            if (status)
                return true;
            int raw = 0;
            if (waitpid(child, &raw, WNOHANG) == child)
                status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
            return status.has_value();
        },
        timeout);
    return status;
}

std::string Process::standardOutput() const { return readFile(outPath); }
std::string Process::standardError() const { return readFile(errPath); }

VirtualDisplay::VirtualDisplay(unsigned width, unsigned height)
{
    int ready[2];
    if (pipe(ready) != 0)
        return;
    server = fork();
    if (server == 0) {
        close(ready[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        const std::string fd = std::to_string(ready[1]);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        // -noreset: a server that resets when its last client leaves drops
        // the next client that connects meanwhile.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    char c = 0;
    while (server > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (!number.empty())
        display = ":" + number;
    if (!display.empty())
        noteForDeadline("displays", display);
}

VirtualDisplay::~VirtualDisplay()
{
    if (server <= 0)
        return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(interval);
    }
    return true;
}

bool waitForRewrites(const fs::path& file, int count, std::chrono::milliseconds timeout)
{
    const auto modified = [&] {
        std::error_code ignored;
        return fs::last_write_time(file, ignored);
    };
    auto seen = modified();
    int rewrites = 0;
    return waitUntil(
        [&] {
            const auto now = modified();
            if (now != seen) {
                seen = now;
                ++rewrites;
            }
            return rewrites >= count;
        },
        timeout);
}

std::string run(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    pclose(pipe);
    return output;
}

namespace {

// An X client of the test. An X server that resets when its last client
// leaves drops a client that connects meanwhile, so a command that could not
// talk to the server is tried again.
void runXClient(const std::string& command)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (std::system(command.c_str()) == 0)
            return;
        std::this_thread::sleep_for(50ms);
    }
}

}  // namespace

namespace {

// The window `id` as the X server has it now; nothing once it has gone.
std::optional<Window> describeWindow(const std::string& id)
{
    std::istringstream geometry(run("xdotool getwindowgeometry --shell " + id + " 2>/dev/null"));
    Window w;
    w.id = id;
    std::string line;
    bool found = false;
    while (std::getline(geometry, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "X") w.x = std::stoi(value);
        if (key == "Y") w.y = std::stoi(value);
        if (key == "WIDTH") w.width = static_cast<unsigned>(std::stoul(value));
        if (key == "HEIGHT") w.height = static_cast<unsigned>(std::stoul(value));
        found = true;
    }
    if (!found)
        return std::nullopt;
    // The title in UTF-8 whatever the test's locale (xwininfo converts to it).
    const std::string info = run("LC_ALL=C.UTF-8 xwininfo -id " + id + " 2>/dev/null");
    const auto open = info.find('"'), close = info.find('"', open + 1);
    if (open != std::string::npos && close != std::string::npos)
        w.title = info.substr(open + 1, close - open - 1);
    return w;
}

std::optional<Window> findWindow(const std::string& className)
{
    std::istringstream ids(run("xdotool search --classname '" + className + "' 2>/dev/null"));
    std::string id;
    while (ids >> id) {
        // Only the program's real window: SFML also makes 1x1 helper windows.
        const std::optional<Window> w = describeWindow(id);
        if (w && w->width > 1 && w->height > 1)
            return w;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Window> waitForWindow(const std::string& className, std::chrono::milliseconds timeout)
{
    // The looks below never leave the server without clients while the
    // program makes its first connection.
    const DisplayHold hold;
    std::optional<Window> window;
    if (!waitUntil([&] { return (window = findWindow(className)).has_value(); }, timeout))
        return window;
    // A new window may still be moved to its place: wait until two looks
    // 100 ms apart agree.
    waitUntil(
        [&] {
            std::this_thread::sleep_for(100ms);
            const std::optional<Window> again = findWindow(className);
            const bool settled = again && again->x == window->x && again->y == window->y &&
                                 again->width == window->width && again->height == window->height;
            if (again)
                window = again;
            return settled;
        },
        10s);
    return window;
}

bool windowExists(const std::string& className) { return findWindow(className).has_value(); }

void expectFullScreenWindow(const Window& window, const std::string& title)
{
    // The program may still be moving a window that has kept still for a
    // moment (seen on a busy machine: two looks 100 ms apart agreed on its
    // first place): the window is waited for in the place it must reach.
    Window placed = window;
    const auto fullScreen = [&] {
        return placed.x == 0 && placed.y == 0 && placed.width == 1920u && placed.height == 1080u;
    };
    waitUntil(
        [&] {
            if (const std::optional<Window> now = describeWindow(window.id))
                placed = *now;
            return fullScreen();
        },
        30s);
    EXPECT_EQ(placed.title, title);
    EXPECT_EQ(placed.x, 0);
    EXPECT_EQ(placed.y, 0);
    EXPECT_EQ(placed.width, 1920u);
    EXPECT_EQ(placed.height, 1080u);
}

void click(int x, int y, int button)
{
    runXClient("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " +
               std::to_string(button));
}

void pressKey(const std::string& key) { runXClient("xdotool key " + key); }

namespace {

// How long a look at the screen waits for an X server that cannot be reached
// (one that resets drops the clients that connect meanwhile, see runXClient).
constexpr std::chrono::milliseconds xServerUnreachable = 10s;

// A look at the whole screen; an empty picture when the X server could not
// be reached.
sf::Image lookAtScreen()
{
    std::optional<sf::Image> shot;
    waitUntil([&] { return (shot = grabScreen()).has_value(); }, xServerUnreachable);
    return shot ? *shot : sf::Image();
}

}  // namespace

sf::Image screenshot(const fs::path& file)
{
    const sf::Image shot = lookAtScreen();
    shot.saveToFile(file.string());
    return shot;
}

std::optional<sf::Image> waitForScreen(const fs::path& file,
                                       const std::function<bool(const sf::Image&)>& shows,
                                       std::chrono::milliseconds timeout)
{
    sf::Image shot;
    const bool shown =
        waitUntil([&] { return shows(shot = lookAtScreen()); }, timeout, screenLookInterval);
    shot.saveToFile(file.string());  // the last look, kept for whoever looks into a failure
    if (!shown)
        return std::nullopt;
    return shot;
}

sf::Color overWhite(sf::Color tint)
{
    const auto mix = [&](sf::Uint8 c) {
        return static_cast<sf::Uint8>(std::lround((c * tint.a + 255 * (255 - tint.a)) / 255.0));
    };
    return {mix(tint.r), mix(tint.g), mix(tint.b)};
}

sf::Color pixel(const sf::Image& image, float x, float y)
{
    return image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
}

bool near(sf::Color a, sf::Color b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

double shareOfColour(const sf::Image& image, int left, int top, int width, int height,
                     sf::Color colour, int tolerance)
{
    long matching = 0, all = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x, ++all)
            matching += near(image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)),
                             colour, tolerance);
    return all ? static_cast<double>(matching) / static_cast<double>(all) : 0.0;
}

double shareOfColour(const sf::Image& image, sf::Vector2f position, sf::Vector2f size,
                     sf::Color colour, int tolerance)
{
    return shareOfColour(image, static_cast<int>(position.x), static_cast<int>(position.y),
                         static_cast<int>(size.x), static_cast<int>(size.y), colour, tolerance);
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> readLines(const fs::path& path)
{
    std::istringstream text(readFile(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace e2e
