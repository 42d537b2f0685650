#!/usr/bin/env bash
# The coverage of every ± the windows show: over many single runs of the
# runner, the share of runs whose value ± its standard error covers the
# long-run value (the runs' mean fit; the telegraph's pooled mean stay),
# against the 68.3 % a true standard error claims. Writes the table into
# docs/uncertainty.md between its markers, the runner's output to
# out/coverage/.
#
#   bash scripts/dev/coverage.sh            # 400 runs a row
#   MOLBOX_COVERAGE_RUNS=100 bash scripts/dev/coverage.sh
#
# Each row passes when |share - 0.683| <= 3 sqrt(0.683 * 0.317 / R) plus the
# departure from 0.683 of the same interval's coverage for the ideal model
# (independent discs: a binomial count; the telegraph: a Poisson count of
# side changes) at the row's mean count, summed exactly over that law (the
# runner reports it).
# Needs the build (cmake --build build --target molsim-ensemble).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${MOLBOX_BUILD:-$root/build}"
ensemble="$build/simulation/ensemble/molsim-ensemble"
runs="${MOLBOX_COVERAGE_RUNS:-400}"
out="$root/out/coverage"
doc="$root/docs/uncertainty.md"
[ -x "$ensemble" ] || { echo "Build first: cmake --build $build --target molsim-ensemble" >&2; exit 1; }
mkdir -p "$out"
# The telegraph's runs: long enough that a run's own end is its long-run value.
telegraphSeconds=1500

# The value after a report line's label (the text after its first two spaces
# in a row of blanks).
field() { grep -F "$1" "$2" | head -1 | sed -E 's/^  .{56}//; s/^ *//'; }

# The share a row must reach: within 3 sqrt(q (1 - q) / R) of the claimed q
# plus the ideal model's departure from it (and, for the telegraph against the
# run's own end, the shift of two estimates that share the run's start).
verdict() {  # share, ideal share, expected share
  awk -v s="$1" -v i="$2" -v e="$3" -v r="$runs" 'BEGIN {
    q = 0.682689; d = i - q; if (d < 0) d = -d; x = e - q; if (x < 0) x = -x
    tol = 3 * sqrt(q * (1 - q) / r) + d + x; y = s - q; if (y < 0) y = -y
    printf "±%.3f | %s", tol, (y <= tol ? "yes" : "**no**") }'
}

rows=()
report() {  # name, screen, seconds, then the runner's arguments: runs it, keeps its report
  local name="$1" screen="$2" seconds="$3"; shift 3
  file="$out/$name-$screen.txt"
  command="molsim-ensemble --runs $runs --seconds $seconds --screen $screen $*"
  echo "== $command" >&2
  "$ensemble" --runs "$runs" --seconds "$seconds" --screen "$screen" --out "$out/$name-$screen" "$@" \
    > "$file"
}
shareOf() { sed -E 's/.*\(([0-9.]+);.*/\1/'; }
idealOf() { sed -E "s/.*$1 ([0-9.]+).*/\\1/"; }

gas() {  # label, name, screen, then the runner's arguments
  local label="$1" name="$2" screen="$3"; shift 3
  report "$name" "$screen" 6 "$@"
  local value error covered idealShare share
  value=$(field "as the window fits it" "$file")
  error=$(field "standard error the window shows" "$file")
  covered=$(field "runs whose ±1 standard error covers" "$file")
  idealShare=$(echo "$covered" | idealOf "independent discs")
  share=$(echo "$covered" | shareOf)
  rows+=("| $label | $screen | \`$command\` | $value, shown ± $error | runs' mean | $share | $idealShare | $(verdict "$share" "$idealShare" 0.682689) |")
}

telegraph() {  # screen, then the runner's arguments
  local screen="$1"; shift
  report telegraph "$screen" "$telegraphSeconds" "$@"
  local longRun at value own pooled expected idealShare share
  longRun=$(grep -F "covers the pooled long-run" "$file" | head -1 | sed -E 's/.*long-run ([0-9.]+) s.*/\1/')
  for at in 60 300; do
    value=$(field "mean stay at $at s" "$file")
    own=$(grep -F -A1 "mean stay at $at s" "$file" | tail -1)
    pooled=$(grep -F -A2 "mean stay at $at s" "$file" | tail -1)
    expected=$(echo "$own" | idealOf "sharing the start")
    idealShare=$(echo "$own" | idealOf "Poisson changes")
    share=$(echo "$own" | shareOf)
    rows+=("| mean stay at $at s | $screen | \`$command\` | $value | the run's own at $telegraphSeconds s (sharing the start: $expected) | $share | $idealShare | $(verdict "$share" "$idealShare" "$expected") |")
    share=$(echo "$pooled" | shareOf)
    rows+=("| mean stay at $at s | $screen | same runs | | all runs pooled, $longRun s | $share | $idealShare | $(verdict "$share" "$idealShare" 0.682689) |")
  done
}

for screen in 1366x768 1920x1080; do
  gas "λ, decay defaults" decay "$screen" 1 1000 3 5 0.233333 0.04998
  gas "λ, thin gas (300 discs of radius 1)" decay-thin "$screen" 1 300 1 5 0.233333 0.04998
  gas "k, arrivals defaults" arrivals "$screen" 3 1000 6 5 0.5 0.04998
  gas "k, thin gas (1000 discs of radius 1)" arrivals-thin "$screen" 3 1000 1 5 0.5 0.04998
  telegraph "$screen" 2 25 20 0.39976
done

table=$(
  echo "Measured $(date -u +%Y-%m-%d) on $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); $runs runs a row, seeds 1 to $runs."
  echo
  echo "| value | screen | runner's command | over the runs: mean ± spread | long-run value | share covered | ideal model's share | tolerance about 0.683 | within |"
  echo "|---|---|---|---|---|---|---|---|---|"
  printf '%s\n' "${rows[@]}"
)
printf '%s\n' "$table"
# The table between the markers of the docs.
awk -v table="$table" '
  /<!-- coverage table -->/ { print; print table; skip = 1; next }
  /<!-- end of coverage table -->/ { skip = 0 }
  !skip { print }' "$doc" > "$doc.new" && mv "$doc.new" "$doc"
