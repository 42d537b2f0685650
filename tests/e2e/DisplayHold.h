#pragma once

// The test's own connection to the X server of DISPLAY, open for the
// object's life.
//
// An X server that resets when its last client leaves drops a client that
// connects during the reset. The test looks at the server through clients
// that come and go (xdotool, xwininfo, screenshots); while it holds a
// connection of its own, none of them is the last to leave, so a program
// that makes its first connection meanwhile is never met by a reset.

struct _XDisplay;

namespace e2e {

class DisplayHold {
public:
    DisplayHold();
    ~DisplayHold();
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;

    // False when no X server answered.
    bool held() const { return display != nullptr; }

private:
    _XDisplay* display;
};

}  // namespace e2e
