/*
 * Asks POSIX isatty about the descriptor of standard error.
 */
#include "Terminal.h"

#include <unistd.h>

bool standardErrorIsATerminal() { return isatty(STDERR_FILENO) != 0; }
