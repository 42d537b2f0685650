/*
 * Finds the area of the primary monitor by asking the X server through RandR, over a connection
 * opened just for this query. Without a display, monitor support or a usable primary, the answer
 * is the whole desktop at origin (0, 0).
 */
#include "PrimaryMonitor.h"

#include <SFML/Window/VideoMode.hpp>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <optional>

namespace {

// RandR's monitors arrived in 1.5; asking an older server ends the program.
bool hasMonitors(Display* display)
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // The order matters: the version is asked only once the extension is known to exist, and
    // `major` and `minor` are read only after that query succeeds.
    return XRRQueryExtension(display, &eventBase, &errorBase) &&
           XRRQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 5));
}

std::optional<MonitorArea> markedPrimary(Display* display)
{
    if (!hasMonitors(display))
        return std::nullopt;
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    std::optional<MonitorArea> primary;
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo& m = monitors[i];
        // Entries without an area are skipped, so an empty primary leads to the fallback.
        if (m.primary && m.width > 0 && m.height > 0)
            primary = MonitorArea{m.x, m.y, static_cast<unsigned>(m.width),
                                  static_cast<unsigned>(m.height)};
    }
    XRRFreeMonitors(monitors);
    return primary;
}

MonitorArea wholeScreen()
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return MonitorArea{0, 0, desktop.width, desktop.height};
}

}  // namespace

MonitorArea primaryMonitor()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return wholeScreen();
    // The area is held by value, so it outlives the connection closed next.
    const std::optional<MonitorArea> primary = markedPrimary(display);
    XCloseDisplay(display);
    return primary ? *primary : wholeScreen();
}
