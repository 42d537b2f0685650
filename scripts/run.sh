#!/usr/bin/env bash
# Sets up everything, builds the programs (not the tests), lays them out in
# runtime/ of the checkout and starts the launcher Molbox full screen there.
# Without a display it shows the decay demonstration on a virtual one instead
# and keeps a screenshot and the plot in out/ of the checkout.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MOLBOX_BUILD_DIR:-$root/build}"
runtime="$root/runtime"
. "$root/scripts/lib/virtual-display.sh"

bash "$root/scripts/build.sh" --target programs
cmake --install "$build" --prefix "$runtime" >/dev/null
echo "Molbox is installed in $runtime"

# The decay demonstration with the launcher's defaults on a 1080-pixel screen.
demo_args=(1 1000 3 5 0.233333 0.04998)
demo_seconds=10
out="$root/out"

display_reachable() {
  [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1
}

# Runs the decay demonstration for $demo_seconds seconds on its own Xvfb and
# keeps a screenshot of the screen and the plot picture in $out.
show_decay_on_virtual_display() {
  mkdir -p "$out"
  local sim
  start_virtual_display
  echo "Virtual display $virtual_display (Xvfb 1920x1080x24): running Service/Molsim_project ${demo_args[*]} for $demo_seconds s"

  DISPLAY="$virtual_display" ./Service/Molsim_project "${demo_args[@]}" >"$out/decay_demo.log" 2>&1 &
  sim=$!
  sleep "$demo_seconds"
  DISPLAY="$virtual_display" /usr/bin/import -window root "$out/decay_screenshot.png"
  kill "$sim" 2>/dev/null || true
  wait "$sim" 2>/dev/null || true
  sleep 1  # the last gnuplot run finishes its picture
  cp src/animation_part/plots/gnuplot.png "$out/decay_plot.png"
  stop_virtual_display

  echo "Screenshot of the demonstration: $out/decay_screenshot.png"
  echo "Its plot:                        $out/decay_plot.png"
}

cd "$runtime"
if display_reachable; then
  echo "Starting Molbox full screen on $DISPLAY (working directory $runtime)"
  exec ./Molbox
fi

echo "No display: DISPLAY is empty or its X server does not answer, so Molbox cannot be shown."
echo "Showing the decay demonstration on a virtual display instead."
show_decay_on_virtual_display
