#pragma once

#include <SFML/Window/Context.hpp>

#include <memory>

// The platform layer of the window system: WindowSystem.cpp (X11) on Linux,
// WindowSystemWindows.cpp on Windows (chosen in CMakeLists.txt).

// Must run before any other X or SFML call of the process, so that the
// window thread and the plot refresher may both talk to the X server (on
// Windows: so that sizes are in the screen's own pixels). SFML's messages
// then pass through leaveOutVerticalSyncNotice (SfmlMessages.h).
void initialiseWindowSystem();

// The program's connection to the X server, held for the whole run.
//
// SFML opens its connection when it first needs one, closes it whenever
// nothing of it is left, and aborts the program if a connection is refused.
// An X server that resets when its last client leaves (Xvfb without
// -noreset does) drops a client that connects during the reset, so every
// reconnect is a risk. An SFML context kept alive from the start means SFML
// connects once; that first connection is only made once a connection of
// our own, retried for a while if dropped, has proved that the server answers
// (and keeps it from resetting meanwhile).
class DisplayConnection {
public:
    DisplayConnection();
    ~DisplayConnection();

    // False when no X server could be reached.
    bool isOpen() const { return context != nullptr; }

private:
    std::unique_ptr<sf::Context> context;
};
