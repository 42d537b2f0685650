#!/bin/sh
# on_xvfb.sh COMMAND [ARG...]: runs COMMAND on a virtual 1920 x 1080 X display
# of its own (Xvfb picks a free display number) and ends the display after it.
set -eu
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
status=0
DISPLAY=":$display" "$@" || status=$?
kill "$xvfb" 2>/dev/null || true
wait "$xvfb" 2>/dev/null || true
exit "$status"
