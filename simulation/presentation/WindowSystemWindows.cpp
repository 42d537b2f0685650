#include "WindowSystem.h"

#include "SfmlMessages.h"

#include <windows.h>

void initialiseWindowSystem()
{
    // Window and monitor sizes in the screen's own pixels, also where Windows
    // scales the desktop; SFML asks for this too, but only once its first
    // window is made, after the monitor has been measured.
    SetProcessDPIAware();
    leaveOutVerticalSyncNotice();
}

// Windows has no display server to connect to; the context is made for the
// same reason as on X: SFML keeps its shared resources for the whole run.
DisplayConnection::DisplayConnection()
{
    context = std::make_unique<sf::Context>();
    context->setActive(false);
}

DisplayConnection::~DisplayConnection() = default;
