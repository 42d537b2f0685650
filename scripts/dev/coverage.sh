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
# side changes) at the row's mean count, summed exactly over that law.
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
fitTime=5.333333

# The ideal model's coverage: kind (decay, arrivals, telegraph), then N and
# the share p, or the mean count of side changes.
ideal() {
  awk -v kind="$1" -v N="$2" -v p="$3" 'BEGIN {
    if (kind == "telegraph") {
      mu = N; lp = -mu; cov = 0; tot = 0
      for (k = 0; k < 50 * mu + 100; ++k) {
        if (k > 0) { w = exp(lp); tot += w; d = mu - k; if (d < 0) d = -d; if (d <= mu / sqrt(k)) cov += w }
        lp += log(mu / (k + 1))
      }
      printf "%.3f", cov / tot; exit
    }
    lp = N * log(1 - p); cov = 0
    for (k = 0; k <= N; ++k) {
      w = exp(lp)
      if (kind == "decay" && k > 0 && k < N) {
        d = -log(k / N) + log(p); if (d < 0) d = -d
        if (d <= sqrt((N - k) / (N * k))) cov += w
      }
      if (kind == "arrivals" && k > 0 && k < N) {
        d = k - N * p; if (d < 0) d = -d
        if (d <= sqrt(k * (N - k) / N)) cov += w
      }
      if (k < N) lp += log((N - k) / (k + 1)) + log(p / (1 - p))
    }
    printf "%.3f", cov; exit
  }'
}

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

gas() {  # kind (decay, arrivals), label, name, screen, then the runner's arguments
  local kind="$1" label="$2" name="$3" screen="$4"; shift 4
  report "$name" "$screen" 6 "$@"
  local value error covered mean n p idealShare share
  value=$(field "as the window fits it" "$file")
  error=$(field "standard error the window shows" "$file")
  covered=$(field "runs whose ±1 standard error covers" "$file")
  mean=$(echo "$value" | awk '{ print $1 }')
  n=$(echo "$@" | awk '{ print $2 }')
  if [ "$kind" = decay ]; then
    p=$(awk -v l="$mean" -v t="$fitTime" 'BEGIN { printf "%.6f", exp(-l * t) }')
  else
    p=$(awk -v k="$mean" -v t="$fitTime" -v n="$n" 'BEGIN { printf "%.6f", k * t / n }')
  fi
  idealShare=$(ideal "$kind" "$n" "$p")
  share=$(echo "$covered" | shareOf)
  rows+=("| $label | $screen | \`$command\` | $value, shown ± $error | runs' mean | $share | $idealShare | $(verdict "$share" "$idealShare" 0.682689) |")
}

telegraph() {  # screen, then the runner's arguments
  local screen="$1"; shift
  report telegraph "$screen" 3000 "$@"
  local longRun at value own pooled expected mu idealShare share
  longRun=$(grep -F "covers the pooled long-run" "$file" | head -1 | sed -E 's/.*long-run ([0-9.]+) s.*/\1/')
  for at in 60 300; do
    value=$(field "mean stay at $at s" "$file")
    own=$(grep -F -A1 "mean stay at $at s" "$file" | tail -1 | sed -E 's/^  .{56}//; s/^ *//')
    pooled=$(grep -F -A2 "mean stay at $at s" "$file" | tail -1 | sed -E 's/^  .{56}//; s/^ *//')
    expected=$(echo "$own" | sed -E 's/.*expected ([0-9.]+).*/\1/')
    mu=$(awk -v t="$at" -v s="$longRun" 'BEGIN { printf "%.1f", t / s }')
    idealShare=$(ideal telegraph "$mu" 0)
    share=$(echo "$own" | shareOf)
    rows+=("| mean stay at $at s ($mu changes) | $screen | \`$command\` | $value | the run's own at 3000 s (expected $expected) | $share | $idealShare | $(verdict "$share" "$idealShare" "$expected") |")
    share=$(echo "$pooled" | shareOf)
    rows+=("| mean stay at $at s ($mu changes) | $screen | same runs | | all runs pooled, $longRun s | $share | $idealShare | $(verdict "$share" "$idealShare" 0.682689) |")
  done
}

for screen in 1366x768 1920x1080; do
  gas decay "λ, decay defaults" decay "$screen" 1 1000 3 5 0.233333 0.04998
  gas decay "λ, thin gas (300 discs of radius 1)" decay-thin "$screen" 1 300 1 5 0.233333 0.04998
  gas arrivals "k, arrivals defaults" arrivals "$screen" 3 1000 6 5 0.5 0.04998
  gas arrivals "k, thin gas (1000 discs of radius 1)" arrivals-thin "$screen" 3 1000 1 5 0.5 0.04998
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
