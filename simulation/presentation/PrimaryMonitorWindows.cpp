// The Windows side of primaryMonitor(): the monitor Windows calls primary,
// the one that holds the desktop's origin.
#include "PrimaryMonitor.h"

#include <SFML/Window/VideoMode.hpp>

#include <windows.h>

MonitorArea primaryMonitor()
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    const HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (!GetMonitorInfoW(primary, &info)) {
        const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
        return MonitorArea{0, 0, desktop.width, desktop.height};
    }
    const RECT& r = info.rcMonitor;
    return MonitorArea{r.left, r.top, static_cast<unsigned>(r.right - r.left),
                       static_cast<unsigned>(r.bottom - r.top)};
}
