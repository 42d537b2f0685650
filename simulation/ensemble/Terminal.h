#pragma once

// The runner's platform layer: Terminal.cpp on Linux, TerminalWindows.cpp on
// Windows (chosen in CMakeLists.txt).

// True when standard error goes to a terminal (where a progress bar may
// rewrite its line), not to a file or a pipe.
bool standardErrorIsATerminal();
