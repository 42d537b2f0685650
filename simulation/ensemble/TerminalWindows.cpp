/*
 * Asks the Windows C runtime about the descriptor behind stderr.
 */
#include "Terminal.h"

#include <cstdio>
#include <io.h>

bool standardErrorIsATerminal() { return _isatty(_fileno(stderr)) != 0; }
