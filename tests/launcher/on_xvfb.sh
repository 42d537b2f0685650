#!/bin/sh
# on_xvfb.sh COMMAND [ARG...]: runs COMMAND on a virtual 1920 x 1080 X display
# of its own and ends the display after it.
set -eu
. "$(dirname "$0")/../../scripts/virtual-display.sh"
start_virtual_display
status=0
DISPLAY="$virtual_display" "$@" || status=$?
stop_virtual_display
exit "$status"
