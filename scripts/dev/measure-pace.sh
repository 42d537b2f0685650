#!/usr/bin/env bash
# Measures how closely a demonstration keeps real time: animation time
# (frames / 30) over wall-clock time, across about 25 s of a running window
# on a virtual display (Xvfb 1920x1080x24).
#
#   bash scripts/dev/measure-pace.sh                          # 1 1000 3 5 0.233333 0.04998
#   bash scripts/dev/measure-pace.sh --record ...             # and its row in docs/performance.md
#   bash scripts/dev/measure-pace.sh 1 10000 1 5 0.5 0.04998
#   MOLBOX_PACE_WINDOWS=1 bash scripts/dev/measure-pace.sh     # the Windows program under Wine
#
# The Windows program is the one scripts/test-windows.sh laid out in
# build-windows/runtime, run in that stage's Wine prefix.
#
# The moments at which new records appear in the demonstration's statistics
# file (the one its row of the table names, as molsim-ensemble
# --demonstrations lists it) give animation times; the wall clock is read at
# the same moments. A file of time-value lines gives the time of its newest
# line; a table replaced whole at every counting tick (the speed
# demonstration's) gives one tick, 20 frames, per replacement.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
runtime="$root/runtime"
program=(./Service/Molsim_project)
lister=(./Service/molsim-ensemble)
if [ "${MOLBOX_PACE_WINDOWS:-0}" = 1 ]; then
  runtime="${MOLBOX_WINDOWS_BUILD_DIR:-$root/build-windows}/runtime"
  program=(wine ./Service/Molsim_project.exe)
  lister=(wine ./Service/molsim-ensemble.exe)
  export WINEPREFIX="$runtime/../wineprefix" WINEARCH=win64 WINEDEBUG=-all
fi
seconds="${MOLBOX_PACE_SECONDS:-25}"
record=0
if [ "${1:-}" = --record ]; then
  record=1
  shift
fi
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(1 1000 3 5 0.233333 0.04998)

[ -x "$runtime/${program[-1]}" ] || {
  echo "Lay out the programs first: bash scripts/run.sh (or cmake --install build --prefix runtime;" \
       "for Windows bash scripts/test-windows.sh)" >&2
  exit 1
}
statistics=$(cd "$runtime" && "${lister[@]}" --demonstrations | tr -d '\r' |
             awk -F'\t' -v mode="${args[0]}" '$1 == mode { print $2 }')
[ -n "$statistics" ] || { echo "No demonstration has the mode ${args[0]}" >&2; exit 1; }
work=$(mktemp -d)
cp -a "$runtime/." "$work/"
stats="$work/${statistics#./}"
frames_per_tick=20
frame_rate=30

. "$root/scripts/lib/virtual-display.sh"
start_virtual_display
sim=""
cleanup() {
  [ -z "$sim" ] || kill "$sim" 2>/dev/null || true
  [ "${MOLBOX_PACE_WINDOWS:-0}" != 1 ] || timeout 30 wineserver -k 2>/dev/null || true
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

cd "$work"
DISPLAY="$virtual_display" "${program[@]}" "${args[@]}" >/dev/null 2>&1 &
sim=$!

# The file as it stands (its inode and time of change: a replaced table is a
# new file), and the first field of its newest line.
stamp() { stat -c '%i %.9Y' "$stats" 2>/dev/null; }
last_time() { tail -n 1 "$stats" 2>/dev/null | cut -d' ' -f1; }
# Waits for the file to change; prints the first field of its newest line and
# the wall-clock time of the change.
wait_for_new_record() {
  local before now
  before=$(stamp)
  while now=$(stamp); [ "$now" = "$before" ] || [ -z "$now" ]; do sleep 0.005; done
  echo "$(last_time) $(date +%s.%N)"
}

sleep 3  # let the window open and the first records arrive
# Over two seconds, three counting ticks or more: the newest line's first
# field moves on in a file of time-value lines and stays in a table.
first=$(last_time)
sleep 2
if [ "$first" != "$(last_time)" ]; then
  read -r anim0 wall0 < <(wait_for_new_record)
  sleep "$seconds"
  read -r anim1 wall1 < <(wait_for_new_record)
else
  read -r _ wall0 < <(wait_for_new_record)
  anim0=0
  ticks=0
  end=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$end" ]; do
    read -r _ wall1 < <(wait_for_new_record)
    ticks=$((ticks + 1))
  done
  anim1=$(awk -v t="$ticks" -v f="$frames_per_tick" -v r="$frame_rate" 'BEGIN { print t * f / r }')
fi

awk -v program="${program[*]}" -v a0="$anim0" -v a1="$anim1" -v w0="$wall0" -v w1="$wall1" -v args="${args[*]}" 'BEGIN {
  printf "%s %s\n", program, args
  printf "animation time %.3f s over wall-clock time %.3f s: pace %.4f\n", a1 - a0, w1 - w0, (a1 - a0) / (w1 - w0)
}'

if [ "$record" = 1 ]; then
  . "$root/scripts/lib/doc-section.sh"
  which=Linux
  [ "${MOLBOX_PACE_WINDOWS:-0}" != 1 ] || which="Windows, under Wine"
  row=$(awk -v a0="$anim0" -v a1="$anim1" -v w0="$wall0" -v w1="$wall1" -v args="${args[*]}" \
            -v which="$which" -v on="$(doc_measured_on)" 'BEGIN {
    printf "| `%s` (%s) | %.4f | %.3f s over %.3f s | %s |", args, which, (a1 - a0) / (w1 - w0), a1 - a0, w1 - w0, on
  }')
  doc_section_put_row "$root/docs/performance.md" pace "\`${args[*]}\` ($which)" "$row" &&
    echo "The pace is written into docs/performance.md"
fi
