#!/usr/bin/env bash
# Sets up everything and runs every test: installs missing packages, builds,
# starts a virtual display when none is there, and runs the test suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MOLBOX_BUILD_DIR:-$root/build}"

bash "$root/scripts/build.sh"

# The window tests need an X display: start Xvfb when none answers.
xvfb_pid=""
stop_display() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap stop_display EXIT
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    break
  done
  echo "Virtual display $DISPLAY (Xvfb 1920x1080x24)"
fi

ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
