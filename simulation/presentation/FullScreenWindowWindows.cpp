// The Windows side of openFullScreenWindow(): the window is created with the
// default style and then made borderless over the primary monitor through
// its window handle.
#include "FullScreenWindow.h"

#include <windows.h>

namespace {

// Clears the frame of the window's style and moves and sizes it to its
// monitor's whole rectangle, only if both its placement and its monitor can
// be read; otherwise the window stays as it was created.
void makeBorderlessOverMonitor(HWND window)
{
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetWindowPlacement(window, &placement) ||
        !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return;
    SetWindowLongW(window, GWL_STYLE, style & ~static_cast<LONG>(WS_OVERLAPPEDWINDOW));
    const RECT& r = monitor.rcMonitor;
    SetWindowPos(window, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
}

}  // namespace

void openFullScreenWindow(sf::RenderWindow& window, const MonitorArea& monitor,
                          const sf::String& title)
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    window.create(sf::VideoMode(monitor.width, monitor.height, desktop.bitsPerPixel), title,
                  sf::Style::Default);
    makeBorderlessOverMonitor(window.getSystemHandle());
    window.setView(sf::View(sf::FloatRect(0.0f, 0.0f, static_cast<float>(monitor.width),
                                          static_cast<float>(monitor.height))));
}
