#!/usr/bin/env bash
# Measures what docs/fluctuations.md reports of the number-fluctuation
# demonstration, with the runner, and writes that file anew:
# - the coverage table: the window's own values on single runs of 60, 180
#   and 600 s against the long runs, at the defaults on two screens and in
#   a crowded gas;
# - the law's reach and the correlation time's theory over the launcher's
#   range of counts, radii, small volumes and holes.
# The runs' whole reports go to out/fluctuations/.
#
#   bash scripts/dev/fluctuation-numbers.sh
#   MOLBOX_REUSE=1 bash scripts/dev/fluctuation-numbers.sh   # only the reports not yet there
#
# Needs the build (cmake --build build). About 25 minutes of both cores of
# the project's machine.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${MOLBOX_BUILD:-$root/build}"
ensemble="$build/simulation/ensemble/molsim-ensemble"
out="$root/out/fluctuations"
doc="$root/docs/fluctuations.md"
[ -x "$ensemble" ] || { echo "Build first: cmake --build $build" >&2; exit 1; }
mkdir -p "$out"
machine="$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
started=$(date +%s)

# run NAME RUNNER-ARGUMENTS...: the report in out/fluctuations/NAME.txt
# (kept as it is with MOLBOX_REUSE=1 where it is there, to write the file anew)
run() {
  local name="$1"; shift
  if [ "${MOLBOX_REUSE:-0}" = 1 ] && [ -s "$out/$name.txt" ]; then return; fi
  echo "== $name: molsim-ensemble $*" >&2
  "$ensemble" "$@" > "$out/$name.txt"
}
# value NAME LABEL: the value column of the report's line that starts with LABEL
value() { sed -n "s/^ *$2 *//p" "$out/$1.txt" | head -1; }
# field NAME LABEL K: the K-th of the value's fields split at "; "
field() { value "$1" "$2" | awk -F'; ' -v k="$3" '{print $k}'; }

lessons() {  # name screen: coverage rows of one ensemble, one per lesson length
  local name="$1" screen="$2" s shown variance time
  for s in 60 180 600; do
    shown=$(value "$name" "window at $s s: runs showing values")
    [ -n "$shown" ] || continue
    variance=$(block "$name" "$s" "variance: mean shown")
    time=$(block "$name" "$s" "corr. time: mean shown")
    echo "| $screen | $s s | $shown | ${variance%%;*} | ${variance##*; } | ${time%%;*} | ${time##*; } |"
  done
}
# block NAME SECONDS LABEL: the value of LABEL's line in the block of that lesson length
block() {
  awk -v s="$2" -v label="$3" '/window at /{on = ($3 == s)} on && index($0, label) {sub(/.*covers +/, ""); print; exit}' "$out/$1.txt"
}

# The coverage: the defaults on two screens, 160 runs of 600 s each, and
# the crowded gas of 1000 discs of radius 10, 32 runs.
run defaults-1920 --runs 160 --seconds 600 --screen 1920x1080 5 500 2 5 0.15 0.1
run defaults-1366 --runs 160 --seconds 600 --screen 1366x768 5 500 2 5 0.15 0.1
run crowded-1920 --runs 32 --seconds 600 --screen 1920x1080 5 1000 10 5 0.15 0.1

# The range: 24 runs of 300 s each.
range=(
  "1 2 5 0.15 0.1" "10 2 5 0.15 0.1" "30 2 5 0.15 0.1" "100 2 5 0.15 0.1" "200 2 5 0.15 0.1"
  "1000 3 5 0.15 0.1" "1000 5 5 0.15 0.1" "1000 7 5 0.15 0.1"
  "500 2 5 0.3 0.1" "500 2 5 0.5 0.1" "500 2 5 0.15 0.03" "500 2 1.5 0.15 0.1"
)
for g in "${range[@]}"; do
  run "range-${g// /_}" --runs 24 --seconds 300 --screen 1920x1080 5 $g
done

reachRow() {  # name arguments
  local n="$1" args="$2"
  local mean np variance law eta theory tau reach
  mean=$(field "$n" "mean count in the small volume; N p" 1)
  np=$(field "$n" "mean count in the small volume; N p" 2)
  variance=$(value "$n" "variance of the count, measured")
  law=$(field "$n" "variance, binomial N p (1 - p); times S" 2)
  eta=$(field "$n" "packing as the frame step excludes; its S" 1)
  tau=$(value "$n" "correlation time (integrated), measured")
  theory=$(value "$n" "relaxation time of the exchange, (1 - p) S \/ lambda")
  reach=$(value "$n" "the law's reach for this gas")
  echo "| $args | $eta | $mean | $np | $variance | $law | $tau | $theory | $reach |"
}

{
  echo "# Number fluctuations: what long runs find"
  echo
  echo "Written by \`bash scripts/dev/fluctuation-numbers.sh\` on $machine,"
  echo "$(date -u +%Y-%m-%d), in $(( ($(date +%s) - started) / 60 )) minutes. The runs' reports: out/fluctuations/."
  echo "How the values are estimated and what the bands mean: docs/physics.md, \"Number fluctuations\"."
  echo
  echo "## The window's values on single runs"
  echo
  echo "Each run is one lesson: the window's own estimate (the same code, the same lags) on its first"
  echo "60, 180 or 600 s, against the long runs' value (all runs' settled counts pooled). \"Covers\":"
  echo "the share of runs whose shown ±1 standard error includes the long runs' value; it claims 68.3 %."
  echo "Band, written before the runs: 68.3 % ± (3 √(0.683 · 0.317 / R) + 7 points) for R runs showing"
  echo "values, that is ±18 points for 160 runs."
  echo
  echo "| Screen | Lesson | Runs showing values | Variance: mean shown / long run | covers | Correlation time: mean shown / long run | covers |"
  echo "|---|---|---|---|---|---|---|"
  lessons defaults-1920 "1920×1080, defaults"
  lessons defaults-1366 "1366×768, defaults"
  lessons crowded-1920 "1920×1080, 1000 discs of radius 10"
  echo
  echo "Commands: \`molsim-ensemble --runs 160 --seconds 600 --screen 1920x1080 5 500 2 5 0.15 0.1\`,"
  echo "the same with \`--screen 1366x768\`, and \`--runs 32 ... 5 1000 10 5 0.15 0.1\`."
  echo
  echo "## The law and the correlation time over the launcher's range"
  echo
  echo "24 runs of 300 s each on 1920×1080 (\`molsim-ensemble --runs 24 --seconds 300 5 ARGS\`), and the"
  echo "defaults and the crowded gas above. η_s: the packing as the frame step's discs exclude one"
  echo "another. The law holds where the long-run mean is within 5 % of N p and the variance within 10 %"
  echo "of N p (1 − p) S (bands written before the runs); the correlation time's theory would be shown"
  echo "where the measured time lies within 15 % of (1 − p) S / λ everywhere."
  echo
  echo "| ARGS (N r v small hole) | η_s | mean | N p | variance | law N p (1 − p) S | correlation time (s) | (1 − p) S / λ (s) | the window says |"
  echo "|---|---|---|---|---|---|---|---|---|"
  reachRow defaults-1920 "500 2 5 0.15 0.1 (defaults)"
  reachRow crowded-1920 "1000 10 5 0.15 0.1"
  for g in "${range[@]}"; do reachRow "range-${g// /_}" "$g"; done
} > "$doc"
echo "wrote $doc" >&2
