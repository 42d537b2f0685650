#!/bin/sh
# Runs a Windows test program under Wine with its output passed on through a
# file, as ctest's emulator. Wine gives a console program a console host of
# its own, which inherits the output of the command that started it; a host
# left behind after its program has ended (seen under load, once a child of
# the test had been ended by TerminateProcess) held ctest's pipe open, and
# ctest waited for the end of the output until the test's time limit. With
# the output in a file the test ends when its program does.
out=$(mktemp) || exit 1
/usr/bin/wine "$@" >"$out" 2>&1 </dev/null
status=$?
cat "$out"
rm -f "$out"
exit $status
