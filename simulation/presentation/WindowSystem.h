#pragma once

// Must run before any other X or SFML call of the process, so that the
// window thread and the plot refresher may both talk to the X server.
void initialiseWindowSystem();

// True when an X display can be opened.
bool displayAvailable();
