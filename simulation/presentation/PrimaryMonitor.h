#pragma once

// The part of the X screen that the window covers: the primary monitor. A
// laptop with a projector beside it as one wide desktop has one X screen
// spanning both; the demonstration belongs on the monitor marked primary, at
// its origin and of its size, and every size that follows from the screen's
// size follows from the monitor's.
struct MonitorArea {
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
};

// The monitor that RandR (1.5 or later) marks primary on the display named by
// DISPLAY. Where RandR marks none (no RandR 1.5, no primary monitor set), the
// whole screen: the desktop video mode at the origin.
MonitorArea primaryMonitor();
