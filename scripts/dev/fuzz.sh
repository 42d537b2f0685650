#!/usr/bin/env bash
# fuzz.sh SECONDS: open-ended fuzzing of the command line and the start of the
# run it asks for, with a fresh random seed, for SECONDS (600 unless given).
# Builds the fuzzer in build-fuzz/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer). New inputs it finds are kept in
# build-fuzz/tests/fuzz/explored/; an input that breaks a property or crashes
# is written as build-fuzz/crash-* (or leak-*, timeout-*) and the run stops.
# A find is mended in the code and its input added to tests/fuzz/corpus/
# under a name that says what it is, so that every build replays it.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-600}"
fuzz="$root/build-fuzz"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" --preset fuzz >/dev/null
cmake --build "$fuzz" -j"$(nproc)" --target RunStartFuzzer
explored="$fuzz/tests/fuzz/explored"
mkdir -p "$explored"
cd "$fuzz"
echo "Fuzzing for $seconds s with a random seed; finds go to $fuzz/crash-*"
status=0
"$fuzz/tests/fuzz/RunStartFuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 \
  -print_final_stats=1 "$explored" "$root/tests/fuzz/corpus" || status=$?
if [ "$status" -ne 0 ]; then
  echo "The fuzzer found an input that breaks the command line or the run's start:" >&2
  ls "$fuzz"/crash-* "$fuzz"/leak-* "$fuzz"/timeout-* 2>/dev/null >&2 || true
  echo "Mend it, then add the input to tests/fuzz/corpus/ under a name that says what it is." >&2
fi
exit "$status"
