/*
 * Ties one Xlib connection to an object's lifetime.
 */
#include "DisplayHold.h"

#include <X11/Xlib.h>

namespace e2e {

DisplayHold::DisplayHold() : display(XOpenDisplay(nullptr)) {}

DisplayHold::~DisplayHold()
{
    // Null after a failed open, which XCloseDisplay cannot take.
    if (display)
        XCloseDisplay(display);
}

}  // namespace e2e
