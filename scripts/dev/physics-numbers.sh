#!/usr/bin/env bash
# Repeats every number of docs/physics.md: the passing width of the hole for
# single discs, every demonstration of the table at its defaults, the
# ensembles behind its tables and pictures (with discs that meet and with
# discs that never meet one another), the validation tests, and the runner's
# speed beside the frame step benchmark, measured in one go.
# Results go to out/physics/; the whole output also to out/physics/numbers.txt.
#
#   bash scripts/dev/physics-numbers.sh
#   MOLBOX_SEED_SWEEP="2 3 5" bash scripts/dev/physics-numbers.sh   # and the validation
#                                                               # tests for these first seeds
#
# Needs the build (bash scripts/build.sh or cmake --build build).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${MOLBOX_BUILD:-$root/build}"
ensemble="$build/simulation/ensemble/molsim-ensemble"
out="$root/out/physics"
[ -x "$ensemble" ] || { echo "Build first: cmake --build $build" >&2; exit 1; }
mkdir -p "$out"
exec > >(tee "$out/numbers.txt") 2>&1
started=$(date +%s)

run() {  # name, then the runner's arguments
  local name="$1"; shift
  echo "== $name: molsim-ensemble $*"
  "$ensemble" --out "$out/$name" "$@" | tee "$out/$name.txt"
}

echo "== Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

# The hole as the frame step lets single discs through, both velocity laws.
for r in 0.01 1 3; do
  echo "== passage-r$r: molsim-ensemble --passage 100000 1 100 $r 5 0.233333 0.04998"
  "$ensemble" --passage 100000 1 100 "$r" 5 0.233333 0.04998 | tee "$out/passage-r$r.txt"
done

# The dilute limit: discs of radius 1 from 25 to 200, and the same 100 discs
# alone (they never meet one another), 2000 runs of 6 s each.
for n in 25 50 100 200; do
  run "dilute-n$n" --runs 2000 --seconds 6 1 "$n" 1 5 0.233333 0.04998
done
run dilute-alone --alone --runs 2000 --seconds 6 1 100 1 5 0.233333 0.04998

# The room and the hole: the thin-gas law's excess against the share of the
# directions that look back at the hole. 100 discs of radius 1 (500 in the
# largest room, for the same density), meeting and alone, 2000 runs of 6 s,
# and the passing width of each hole for single discs.
for g in "0.233333 0.03" "0.233333 0.04998" "0.233333 0.08" "0.35 0.05" "0.5 0.05" "0.5 0.1"; do
  set -- $g
  n=100; [ "$1" = 0.5 ] && n=500
  run "room-$1-hole-$2" --runs 2000 --seconds 6 1 "$n" 1 5 "$1" "$2"
  run "room-$1-hole-$2-alone" --alone --runs 2000 --seconds 6 1 "$n" 1 5 "$1" "$2"
  echo "== passage-room-$1-hole-$2: molsim-ensemble --passage 40000 1 $n 1 5 $1 $2"
  "$ensemble" --passage 40000 1 "$n" 1 5 "$1" "$2" | tee "$out/passage-room-$1-hole-$2.txt"
done

# Every demonstration of the table at its defaults, as the runner lists the
# rows, 40 runs of 60 s.
mapfile -t rows < <("$ensemble" --demonstrations | tr -d '\r')
for row in "${rows[@]}"; do
  IFS=$'\t' read -r mode _statistics _script defaults <<<"$row"
  # shellcheck disable=SC2086  # the defaults are the mode's arguments, one per word
  run "mode$mode-table-defaults" "$mode" $defaults
done

# The launcher's defaults, which are the table's on the sliders' grid (a small
# volume of 0.233333, a hole of 0.04998 or 0.39976), 40 runs of 60 s; the
# telegraph's 600 s long, for its dwell times.
run decay-defaults 1 1000 3 5 0.233333 0.04998
run arrival-defaults 3 1000 6 5 0.5 0.04998
run telegraph-defaults --runs 40 --seconds 600 2 25 20 0.39976
run telegraph-validation --runs 40 --seconds 600 2 5 10 0.3

# Decay constant from the dilute limit to the launcher's densest gas at the
# default small volume and hole: the first 6 s of 400 runs each.
for r in 1 2 3; do
  for n in 100 300 1000; do
    run "decay-n$n-r$r" --runs 400 --seconds 6 1 "$n" "$r" 5 0.233333 0.04998
  done
done
run decay-points --runs 2000 --seconds 6 1 100 0.01 5 0.233333 0.04998

# The speeds' relaxation (mode 4), radius 3: at the slowest speed 1.5 for
# 250, 500 and 1000 discs, 20 runs of 40 s; at the defaults and at speed 1.5
# for 1000 discs, 40 runs of 20 s.
for n in 250 500 1000; do
  run "speeds-n$n" --runs 20 --seconds 40 4 "$n" 3 1.5
done
run speeds-defaults --seconds 20 4 1000 3 5
run speeds-slow --seconds 20 4 1000 3 1.5

# The count's fluctuations (mode 5) at the defaults and in two crowded gases,
# 32 runs of 100 s.
for g in "500 2" "1000 5" "1000 7"; do
  set -- $g
  run "fluctuations-n$1-r$2" --runs 32 --seconds 100 5 "$1" "$2" 5 0.15 0.1
done

echo "== The validation tests (first seed ${MOLBOX_FIRST_SEED:-1})"
"$build/tests/ensemble/PhysicsValidationTest" --gtest_output="xml:$out/validation.xml"
grep -o 'name="[a-z_]*" value="[^"]*"' "$out/validation.xml"
"$build/tests/ensemble/FluctuationValidationTest" \
  --gtest_output="xml:$out/fluctuation-validation.xml"
grep -o 'name="[a-z_]*" value="[^"]*"' "$out/fluctuation-validation.xml"

# MOLBOX_SEED_SWEEP="K1 K2 ...": the validation tests again for each of these
# first seeds (about 40 s each), one XML file and a line of results per seed.
for k in ${MOLBOX_SEED_SWEEP:-}; do
  started_seed=$(date +%s)
  status=passed
  MOLBOX_FIRST_SEED=$k "$build/tests/ensemble/PhysicsValidationTest" \
    --gtest_output="xml:$out/validation-seed-$k.xml" >/dev/null 2>&1 || status=FAILED
  echo "== first seed $k: $status in $(( $(date +%s) - started_seed )) s:" \
    $(grep -o 'name="\(measured\|expected\|budget\|measured_rate\|ks_distance\|measured_collisions_per_disc\|expected_collisions_per_disc\)" value="[^"]*"' \
      "$out/validation-seed-$k.xml" | sed 's/name="\([a-z_]*\)" value="\([^"]*\)"/\1=\2/')
done

echo "== Speed: 40 runs of 60 s at the decay defaults, beside the frame step benchmark"
"$build/bench/MolsimBenchmarks" --benchmark_filter='FastFrameStep/1000' --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'FastFrameStep/1000_(mean|median)'
/usr/bin/time -f "molsim-ensemble, 40 runs x 60 s: %e s wall, %U s user" \
  "$ensemble" --out "$out/speed" 1 1000 3 5 0.233333 0.04998 >/dev/null
echo "== load after: $(cut -d' ' -f1-3 /proc/loadavg); the whole script took $(( $(date +%s) - started )) s"
