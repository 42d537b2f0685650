#!/usr/bin/env bash
# Soak test (not part of the test command): runs every demonstration of the
# table at its defaults (as molsim-ensemble --demonstrations lists them) for a
# long time each on a virtual display, samples the program's resident memory,
# its child processes (and zombies among them) and its open file descriptors
# every few seconds, and prints how much each grew.
#
#   scripts/dev/soak.sh [--record] [seconds per mode, default 600] [sampling period in s, default 5]
#
# Uses the build in build/ of the checkout (MOLBOX_BUILD_DIR to choose another);
# the programs run in a fresh copy of the installed run-time layout. With
# --record the table of the runs is written into docs/performance.md too.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${MOLBOX_BUILD_DIR:-$root/build}"
record=0
if [ "${1:-}" = --record ]; then
  record=1
  shift
fi
seconds="${1:-600}"
period="${2:-5}"
# The first samples show the program still setting up (fonts, textures, the
# first gnuplot pictures); growth is measured from the first sample after this.
warm_up=30

. "$root/scripts/lib/virtual-display.sh"
work=$(mktemp -d)
cleanup() {
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$work/runtime" >/dev/null
start_virtual_display
export DISPLAY="$virtual_display"

resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }
open_descriptors() { ls "/proc/$1/fd" 2>/dev/null | wc -l; }
# Children of the program: all of them, and the ids of those that are zombies
# (state Z). A finished gnuplot is a zombie until the next plot refresh reaps
# it; one still a zombie a whole sampling period later has been left unreaped.
children() { ps -o stat= --ppid "$1" 2>/dev/null | wc -l; }
zombie_ids() { ps -o pid=,stat= --ppid "$1" 2>/dev/null | awk '$2 ~ /^Z/ {printf "%s,", $1}'; }

# soak NAME ARGUMENTS...: one run of the program, sampled; prints its figures.
soak() {
  local name=$1
  shift
  local copy="$work/$name"
  cp -a "$work/runtime" "$copy"
  (cd "$copy" && exec ./Service/Molsim_project "$@" >"$work/$name.log" 2>&1) &
  local pid=$!
  local samples="$work/$name.samples"
  local start=$SECONDS
  local zombies previous_zombies="" unreaped=0 z
  : >"$samples"
  while [ $((SECONDS - start)) -lt "$seconds" ] && kill -0 "$pid" 2>/dev/null; do
    sleep "$period"
    kill -0 "$pid" 2>/dev/null || break
    zombies=$(zombie_ids "$pid" || true)
    for z in ${zombies//,/ }; do
      [[ ",$previous_zombies" == *",$z,"* ]] && unreaped=$((unreaped + 1))
    done
    previous_zombies=$zombies
    echo "$((SECONDS - start)) $(resident_kb "$pid") $(children "$pid") $(tr -cd , <<<"$zombies" | wc -c) $(open_descriptors "$pid")" >>"$samples"
  done
  local alive=yes
  kill -0 "$pid" 2>/dev/null || alive=no
  # End the run as a user would: Escape on the simulation window, given the
  # keyboard first. (xdotool's "key --window" can leave Escape held down in
  # the server when the window closes on the press, which would close the
  # next run's window as soon as it opens.)
  xdotool search --classname Molsim_project windowfocus >/dev/null 2>&1 &&
    xdotool key Escape >/dev/null 2>&1 || true
  local status=0
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" || status=$?

  echo "== $name: Molsim_project $* for $((SECONDS - start)) s, sampled every $period s"
  echo "   still running at the end: $alive; exit status after Escape: $status"
  echo "   zombie children left unreaped for a whole sampling period: $unreaped"
  awk -v warm="$warm_up" -v run="$*" -v seconds="$((SECONDS - start))" -v unreaped="$unreaped" \
      -v table="$work/table.md" '
    NR == 1 { first_rss = $2; first_fd = $5 }
    $1 >= warm && !based { base_t = $1; base_rss = $2; base_fd = $5; based = 1 }
    {
      last_t = $1; last_rss = $2; last_fd = $5
      if ($2 > max_rss) max_rss = $2
      if ($3 > max_children) max_children = $3
      if ($4 > max_zombies) max_zombies = $4
      if (min_fd == "" || $5 < min_fd) min_fd = $5
      if ($5 > max_fd) max_fd = $5
    }
    END {
      if (!based) { base_t = 0; base_rss = first_rss; base_fd = first_fd }
      printf "   samples: %d\n", NR
      printf "   resident memory: %.1f MB at %d s, %.1f MB at the end, peak %.1f MB; growth since %d s: %+.2f MB\n",
             base_rss / 1024, base_t, last_rss / 1024, max_rss / 1024, base_t, (last_rss - base_rss) / 1024
      printf "   open descriptors: %d at %d s, %d at the end, between %d and %d; growth: %+d\n",
             base_fd, base_t, last_fd, min_fd, max_fd, last_fd - base_fd
      printf "   child processes: at most %d at once; zombies among them: at most %d at once\n", max_children, max_zombies
      printf "| `%s`, %d s | %.1f → %.1f MB (%+.1f MB; peak %.1f MB) | %d at %d s, %d at the end (%d to %d) | at most %d (gnuplot) | %d |\n",
             run, seconds, base_rss / 1024, last_rss / 1024, (last_rss - base_rss) / 1024, max_rss / 1024,
             base_fd, base_t, last_fd, min_fd, max_fd, max_children, unreaped >> table
    }' "$samples"
}

mapfile -t rows < <("$work/runtime/Service/molsim-ensemble" --demonstrations)
for row in "${rows[@]}"; do
  IFS=$'\t' read -r mode _statistics _script defaults <<<"$row"
  # shellcheck disable=SC2086  # the defaults are the mode's arguments, one per word
  soak "mode$mode" "$mode" $defaults
done

if [ "$record" = 1 ]; then
  . "$root/scripts/lib/doc-section.sh"
  {
    echo
    echo "Measured by \`bash scripts/dev/soak.sh --record $seconds $period\` on $(doc_measured_on):"
    echo
    echo "| Run | Resident memory (from $warm_up s to the end) | Open descriptors | Children | Zombies left |"
    echo "|---|---|---|---|---|"
    cat "$work/table.md"
    echo
  } >"$work/section.md"
  doc_section_replace "$root/docs/performance.md" soak "$work/section.md" &&
    echo "The table is written into docs/performance.md"
fi
