#!/bin/sh
# on_xvfb.sh [--screen WxH] COMMAND [ARG...]: runs COMMAND on a virtual X
# display of its own, 1920 x 1080 unless given, and ends the display after it.
set -eu
. "$(dirname "$0")/../../scripts/lib/virtual-display.sh"
screen=1920x1080
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi
start_virtual_display "$screen"
status=0
DISPLAY="$virtual_display" "$@" || status=$?
stop_virtual_display
exit "$status"
