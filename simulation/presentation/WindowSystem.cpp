#include "WindowSystem.h"

#include <SFML/System/Err.hpp>

#ifdef _WIN32
#include <windows.h>
#else
#include <X11/Xlib.h>
#endif

#include <chrono>
#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>
#include <thread>
#include <utility>

namespace {

// Passes whole lines on to another stream buffer, but for one line. Both
// threads write through it.
class LineFilter : public std::streambuf {
public:
    LineFilter(std::streambuf* out, std::string droppedLine)
        : out_(out), dropped_(std::move(droppedLine))
    {
    }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        std::lock_guard<std::mutex> lock(mutex_);
        line_.push_back(traits_type::to_char_type(c));
        if (line_.back() == '\n') {
            if (line_ != dropped_)
                out_->sputn(line_.data(), static_cast<std::streamsize>(line_.size()));
            line_.clear();
        }
        return c;
    }

    int sync() override { return out_->pubsync(); }

private:
    std::streambuf* out_;
    const std::string dropped_;
    std::string line_;
    std::mutex mutex_;
};

#ifndef _WIN32
const int connectAttempts = 50;
const std::chrono::milliseconds betweenAttempts{20};

Display* connectWithRetries()
{
    for (int attempt = 0; attempt < connectAttempts; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr))
            return display;
        std::this_thread::sleep_for(betweenAttempts);
    }
    return nullptr;
}
#endif

}  // namespace

void initialiseWindowSystem()
{
#ifdef _WIN32
    // Window and monitor sizes in the screen's own pixels, also where Windows
    // scales the desktop; SFML asks for this too, but only once its first
    // window is made, after the monitor has been measured.
    SetProcessDPIAware();
#else
    XInitThreads();
#endif
    static LineFilter messages(std::cerr.rdbuf(), "Setting vertical sync not supported\n");
    sf::err().rdbuf(&messages);
}

#ifdef _WIN32
// Windows has no display server to connect to; the context is made for the
// same reason as on X: SFML keeps its shared resources for the whole run.
DisplayConnection::DisplayConnection()
{
    context = std::make_unique<sf::Context>();
    context->setActive(false);
}
#else
DisplayConnection::DisplayConnection()
{
    Display* probe = connectWithRetries();
    if (!probe)
        return;
    // Our own connection stays open until SFML holds its own, so that no
    // disconnect comes just before SFML connects.
    context = std::make_unique<sf::Context>();
    context->setActive(false);
    XCloseDisplay(probe);
}
#endif

DisplayConnection::~DisplayConnection() = default;
