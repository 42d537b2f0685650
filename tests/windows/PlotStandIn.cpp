// A stand-in for gnuplot on Windows, built for the tests (a Linux gnuplot
// started from a Windows program under Wine cannot be waited on). It notes
// its arguments and how it was started, waits while the file "hold" exists
// in its working folder until the file "release" does (as long as its test
// may run at most, then it ends with status 3), draws a picture in
// the plot's size at the path of the script's "set output" line (a navy
// frame and diagonal, gnuplot's data colour), and ends with the status
// written in "release" (0 when there is none).
#include <SFML/Graphics/Image.hpp>

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const unsigned pictureWidth = 720;
const unsigned pictureHeight = 480;
const sf::Color navy{0, 0, 128};
const unsigned lineWidth = 3;

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The quoted path of the script's line `set output "..."`, or "".
std::string outputOf(const std::string& script)
{
    const std::string command = "set output \"";
    const std::size_t at = script.find(command);
    if (at == std::string::npos)
        return "";
    const std::size_t from = at + command.size();
    const std::size_t to = script.find('"', from);
    return to == std::string::npos ? "" : script.substr(from, to - from);
}

void drawPicture(const std::string& path)
{
    sf::Image picture;
    picture.create(pictureWidth, pictureHeight, sf::Color::White);
    for (unsigned x = 0; x < pictureWidth; ++x)
        for (unsigned w = 0; w < lineWidth; ++w) {
            picture.setPixel(x, w, navy);
            picture.setPixel(x, pictureHeight - 1 - w, navy);
            picture.setPixel(x, std::min(pictureHeight - 1, x * pictureHeight / pictureWidth + w), navy);
        }
    picture.saveToFile(path);
}

// How long the stand-in may be held: ctest's limit for a Windows unit test.
constexpr std::chrono::seconds longestHold{180};
// How often a held stand-in looks for "release".
constexpr std::chrono::milliseconds holdPollInterval{10};

// "hidden" when the program was asked to show no window, and whether it has a console.
std::string howStarted()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const bool hidden = (startup.dwFlags & STARTF_USESHOWWINDOW) && startup.wShowWindow == SW_HIDE;
    return std::string(hidden ? "hidden" : "shown") + " " +
           (GetConsoleWindow() ? "console" : "no-console");
}

}  // namespace

int main(int argc, char* argv[])
{
    std::ofstream("arguments.txt", std::ios::binary) << argc - 1 << ' ' << (argc > 1 ? argv[1] : "") << '\n';
    std::ofstream("started.txt", std::ios::binary) << howStarted() << '\n';
    // Held while its test keeps "hold" and has not written "release", and no
    // longer than the test itself may run: a stand-in left behind must not
    // outlive the test program.
    const auto heldUntil = std::chrono::steady_clock::now() + longestHold;
    while (fs::exists("hold") && !fs::exists("release")) {
        if (std::chrono::steady_clock::now() > heldUntil)
            return 3;
        std::this_thread::sleep_for(holdPollInterval);
    }
    if (argc > 1) {
        const std::string output = outputOf(readFile(argv[1]));
        if (!output.empty())
            drawPicture(output);
    }
    return fs::exists("release") ? std::atoi(readFile("release").c_str()) : 0;
}
