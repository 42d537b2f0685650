#include "WindowSystem.h"

#include "SfmlMessages.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace {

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

}  // namespace

void initialiseWindowSystem()
{
    XInitThreads();
    leaveOutVerticalSyncNotice();
}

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

DisplayConnection::~DisplayConnection() = default;
