#pragma once

#include <SFML/Window/Context.hpp>

#include <memory>

// Must run before any other X or SFML call of the process, so that the
// window thread and the plot refresher may both talk to the X server.
// SFML's messages then go to standard error as before, but for its notice
// that vertical sync cannot be set: SFML switches it off in every new window
// by itself (the program never asks for it), and on a display without the
// extension (a virtual display, a software renderer) the notice would come
// with every run.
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
