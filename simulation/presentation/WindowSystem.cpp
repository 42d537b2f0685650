#include "WindowSystem.h"

#include <X11/Xlib.h>

void initialiseWindowSystem()
{
    XInitThreads();
}

bool displayAvailable()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}
