#!/usr/bin/env bash
# The ensemble runner runs where there is no display: the libraries its
# program names (readelf -d) include no window, X11, GL or Qt library.
# Usage: runner_needs_no_display.sh PROGRAM
set -euo pipefail
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
echo "$1 needs:"
sed 's/^/  /' <<<"$needed"
if [ -z "$needed" ]; then
    echo "FAIL: readelf found no library at all; is $1 a dynamically linked program?"
    exit 1
fi
window=$(grep -E '^lib(sfml-window|X11|Xrandr|Xext|Xrender|Xi|Xcursor|xcb|GL|GLX|EGL|OpenGL|udev|Qt[0-9])' \
         <<<"$needed" || true)
if [ -n "$window" ]; then
    echo "FAIL: the runner links window libraries:"
    sed 's/^/  /' <<<"$window"
    exit 1
fi
echo "no window library"
