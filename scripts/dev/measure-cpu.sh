#!/usr/bin/env bash
# Measures what each demonstration of the table costs the processor at its
# defaults, beside the floor: a program that only shows one full-screen
# picture a frame (bench/ScreenFloor.cpp). All of them run in one run of the
# script, one after the other, on one virtual display (Xvfb 1920x1080x24).
# A benchmark, run by hand; no test judges its figures.
#
#   bash scripts/dev/measure-cpu.sh            # prints the table
#   bash scripts/dev/measure-cpu.sh --record   # and writes it into docs/performance.md
#
# For each run, over MOLBOX_CPU_SECONDS (20) after MOLBOX_CPU_SETTLE (5)
# seconds from its start:
# - gnuplot starts per second, counted by a wrapper in the plotting
#   program's place (a shell that notes the start and then becomes gnuplot;
#   it adds about a millisecond of processor time to each start);
# - processor seconds per wall-clock second of the program and of the
#   gnuplots it has started and reaped (/proc/PID/stat: utime, stime,
#   cutime, cstime), and that figure over the floor's;
# - the X server's processor seconds per second, which take the pictures.
#
# The programs are those laid out in runtime/ of the checkout (bash
# scripts/run.sh, or cmake --install build --prefix runtime), or in
# MOLBOX_RUNTIME_DIR; the floor is MOLBOX_FLOOR_PROGRAM or
# build/bench/molsim-screen-floor. The rows and their defaults come from
# `molsim-ensemble --demonstrations`.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
runtime="${MOLBOX_RUNTIME_DIR:-$root/runtime}"
floor="${MOLBOX_FLOOR_PROGRAM:-${MOLBOX_BUILD_DIR:-$root/build}/bench/molsim-screen-floor}"
seconds="${MOLBOX_CPU_SECONDS:-20}"
settle="${MOLBOX_CPU_SETTLE:-5}"
record=0
if [ "${1:-}" = --record ]; then
  record=1
fi

[ -x "$runtime/Service/Molsim_project" ] || {
  echo "Lay out the programs first: bash scripts/run.sh (or cmake --install build --prefix runtime)" >&2
  exit 1
}
[ -x "$floor" ] || { echo "Build the floor first: cmake --build build --target molsim-screen-floor" >&2; exit 1; }

ticks_per_second=$(getconf CLK_TCK)
work=$(mktemp -d)
. "$root/scripts/lib/virtual-display.sh"
start_virtual_display 1920x1080
running=""
cleanup() {
  [ -z "$running" ] || kill "$running" 2>/dev/null || true
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

# Processor time of a process in clock ticks: its own and, with "children",
# that of its reaped children as well.
cpu_ticks() {
  sed 's/^.*) //' "/proc/$1/stat" |
    awk -v children="${2:-}" '{ print $12 + $13 + (children ? $14 + $15 : 0) }'
}

# A fresh copy of the run-time folder whose plotting program counts its starts.
fresh_folder() {
  local folder=$work/$1 gnuplot real
  cp -a "$runtime/." "$folder/"
  gnuplot=$folder/src/animation_part/gnuplot/bin/gnuplot
  real=$(readlink -f "$gnuplot")
  rm -f "$gnuplot"
  printf '#!/bin/sh\necho >>"%s"\nexec "%s" "$@"\n' "$folder/starts" "$real" >"$gnuplot"
  chmod +x "$gnuplot"
  : >"$folder/starts"
  echo "$folder"
}

# measure NAME FOLDER COMMAND...: runs the command in the folder and prints
# "NAME starts-per-second cpu-per-second x-server-cpu-per-second".
measure() {
  local name=$1 folder=$2 wall0 wall1 cpu0 cpu1 x0 x1 starts0 starts1
  shift 2
  (cd "$folder" && exec env DISPLAY="$virtual_display" "$@" >/dev/null 2>&1) &
  running=$!
  sleep "$settle"
  kill -0 "$running" 2>/dev/null || { echo "$name ended before it was measured" >&2; exit 1; }
  read -r wall0 cpu0 x0 starts0 < <(echo "$(date +%s.%N) $(cpu_ticks "$running" children)" \
    "$(cpu_ticks "$virtual_display_pid")" "$(wc -l <"$folder/starts")")
  sleep "$seconds"
  read -r wall1 cpu1 x1 starts1 < <(echo "$(date +%s.%N) $(cpu_ticks "$running" children)" \
    "$(cpu_ticks "$virtual_display_pid")" "$(wc -l <"$folder/starts")")
  kill "$running"
  wait "$running" 2>/dev/null || true
  running=""
  awk -v name="$name" -v w0="$wall0" -v w1="$wall1" -v c0="$cpu0" -v c1="$cpu1" -v x0="$x0" \
      -v x1="$x1" -v s0="$starts0" -v s1="$starts1" -v hz="$ticks_per_second" 'BEGIN {
    wall = w1 - w0
    printf "%s %.2f %.3f %.3f\n", name, (s1 - s0) / wall, (c1 - c0) / hz / wall, (x1 - x0) / hz / wall
  }'
}

results=$work/results
floor_folder=$(fresh_folder floor)
measure floor "$floor_folder" "$floor" >>"$results"
while IFS=$'\t' read -r mode _ _ defaults; do
  folder=$(fresh_folder "mode$mode")
  # shellcheck disable=SC2086  # the defaults are the arguments, one per word
  measure "$mode $defaults" "$folder" ./Service/Molsim_project "$mode" $defaults >>"$results"
done < <(cd "$runtime" && ./Service/molsim-ensemble --demonstrations)

table=$work/table
{
  echo "| Run | gnuplot starts per s | CPU-s per s (program and gnuplot) | Over the floor | X server CPU-s per s |"
  echo "|---|---|---|---|---|"
  awk 'NR == 1 { floor = $(NF - 1) }
       { name = $1; for (i = 2; i <= NF - 3; i++) name = name " " $i
         label = NR == 1 ? "floor (one full-screen picture a frame)" : "`" name "`"
         printf "| %s | %.2f | %.3f | %.2f× | %.3f |\n", label, $(NF - 2), $(NF - 1), $(NF - 1) / floor, $NF }' "$results"
} >"$table"
. "$root/scripts/lib/doc-section.sh"
on="$(doc_measured_on); ${seconds} s each, one Xvfb 1920×1080; load average $(cut -d' ' -f1 /proc/loadavg) at the end"
cat "$table"
echo "$on"

if [ "$record" = 1 ]; then
  section=$work/section
  { echo; cat "$table"; echo; echo "Measured on: $on."; echo; } >"$section"
  doc_section_replace "$root/docs/performance.md" cpu "$section" &&
    echo "The table is written into docs/performance.md"
fi
