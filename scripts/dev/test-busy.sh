#!/usr/bin/env bash
# Runs the end-to-end tests of both programs and the launcher's tests
# several times in a row while busy processes hold every core, as on a slow
# or loaded machine: the tests wait for the states they check, so the load
# only makes them take longer. Builds first, as scripts/test.sh does; uses
# the X display of DISPLAY when it answers, else starts a virtual one.
#   MOLBOX_BUSY_ROUNDS   rounds of the tests (3)
#   MOLBOX_BUSY_HOGS     busy processes (one per core)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${MOLBOX_BUILD_DIR:-$root/build}"
rounds="${MOLBOX_BUSY_ROUNDS:-3}"
hogs="${MOLBOX_BUSY_HOGS:-$(nproc)}"

bash "$root/scripts/build.sh"

. "$root/scripts/lib/virtual-display.sh"
hog_pid=""
finish() {
  [ -n "$hog_pid" ] && kill "$hog_pid" 2>/dev/null && wait "$hog_pid" 2>/dev/null
  stop_virtual_display
}
trap finish EXIT
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  start_virtual_display
  export DISPLAY="$virtual_display"
  echo "Virtual display $DISPLAY (Xvfb 1920x1080x24)"
fi

# Busy processes for as long as the rounds run; stress-ng ends its workers
# when it is ended itself.
stress-ng --cpu "$hogs" --timeout 0 --quiet &
hog_pid=$!

for round in $(seq "$rounds"); do
  echo "== Round $round of $rounds, with $hogs busy processes on $(nproc) cores"
  ctest --test-dir "$build" -R 'EndToEnd|e2e|launcher|Closing|BlockedRecords|MissingPlotFiles' --output-on-failure
done
echo "== All $rounds rounds passed"
