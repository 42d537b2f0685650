#!/usr/bin/env bash
# Sets up everything and runs every test, in stages:
#   build      installs missing packages and builds build/
#   suite      the tests of build/ that the asan stage does not run as well
#              (label sanitized; with MOLBOX_QUICK_TEST=1: all of them)
#   asan       the suite again, built with AddressSanitizer and
#              UndefinedBehaviorSanitizer (build-asan/)
#   tsan       every demonstration run, paused, resumed and closed, built with
#              ThreadSanitizer (build-tsan/)
#   fuzz       the run-start fuzzer (build-fuzz/, clang): the committed corpus
#              replayed, then a fixed seed for a bounded time
#   windows    the Windows programs cross-built and tested under Wine
#              (scripts/test-windows.sh; skipped, saying so, without the
#              Windows dependency cache of scripts/windows-deps.sh)
# Every stage runs even when an earlier one failed; the command ends with one
# line per stage (passed, skipped or failed, and its minutes) and fails if any
# failed. A stage that cannot run here ends with status 77 and is skipped.
# A virtual display (Xvfb) is started when none answers. Every build tree is a
# preset of CMakePresets.json, whose compilers run through ccache.
# MOLBOX_QUICK_TEST=1 runs the build and the suite only. With --record the
# stage lines are written into docs/testing.md too (scripts/lib/doc-section.sh).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
record=0
[ "${1:-}" = --record ] && record=1
build="${MOLBOX_BUILD_DIR:-$root/build}"
jobs="$(nproc)"
# Tests without a time limit of their own get this one (seconds).
default_test_timeout=300

stage_lines=()
failed=0
skipped_status=77  # a stage that cannot run here, as automake's tests say it
# stage NAME COMMAND...: runs one stage and notes how it went.
stage() {
  local name=$1 start status
  shift
  echo "== Stage $name"
  start=$SECONDS
  "$@"
  status=$?
  local minutes
  minutes=$(awk -v s=$((SECONDS - start)) 'BEGIN { printf "%.1f", s / 60 }')
  if [ "$status" -eq 0 ]; then
    stage_lines+=("$(printf '%-7s passed  %5s min' "$name" "$minutes")")
  elif [ "$status" -eq "$skipped_status" ]; then
    stage_lines+=("$(printf '%-7s skipped %5s min' "$name" "$minutes")")
  else
    stage_lines+=("$(printf '%-7s FAILED  %5s min (status %d)' "$name" "$minutes" "$status")")
    failed=1
  fi
}

summary() {
  echo "== Stages"
  printf '%s\n' "${stage_lines[@]}"
}

# The stage lines, with the machine and the commit, into docs/testing.md.
record_summary() {
  . "$root/scripts/lib/doc-section.sh"
  local content
  content=$(mktemp)
  {
    echo
    echo "The latest recorded run, on $(doc_measured_on):"
    echo
    summary | sed 's/^/    /'
    echo
  } >"$content"
  doc_section_replace "$root/docs/testing.md" stage-times "$content" &&
    echo "The stage times are written into docs/testing.md"
  rm -f "$content"
}

# The window tests need an X display: start Xvfb when none answers.
xvfb_pid=""
stop_display() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap stop_display EXIT

start_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  . "$root/scripts/lib/virtual-display.sh"
  start_virtual_display 1920x1080
  xvfb_pid=$virtual_display_pid
  export DISPLAY="$virtual_display"
  echo "Virtual display $DISPLAY (Xvfb 1920x1080x24)"
}

# configure PRESET: the build tree of that preset of CMakePresets.json,
# beside build/.
configure() {
  cmake -S "$root" --preset "$1" >/dev/null
}

# The environment of every sanitized test run:
# - any report fails the run (the builds do not recover from one; the
#   programs end with a failure status that the tests check);
# - no D-Bus session bus: libdbus, which Qt's X platform plugin asks for the
#   session bus, leaks the buffer of its failed autolaunch attempt when there
#   is none, as on this CI machine;
# - Mesa's software rasteriser stays loaded until the leak check has run:
#   the AddressSanitizer build links that into every program of ours
#   (tests/sanitizers/KeepGlDriverLoaded.cpp), not into the shells, xdotool
#   and gnuplot the tests start;
# - the sanitizer runtime does not track dynamic thread-local storage
#   (intercept_tls_get_addr=0). GCC 12's runtime takes the 16 bytes before
#   a dynamic TLS block that begins 16 bytes past a page boundary for the
#   header glibc 2.19 put there; with glibc 2.36 under AddressSanitizer they
#   are the allocator's chunk header, the runtime records a bogus range for
#   the thread (seen: 0xeb5 to 0x800001fb7, after a Qt test whose plugins
#   have TLS), and the leak check's tracer crashes reading it ("Tracer
#   caught signal 11"). tests/sanitizers/dtls-tracer-crash/run.sh shows it
#   with a program of 30 lines. Those blocks are malloc'd by glibc and
#   reachable through its own thread vector, which the check scans with the
#   static TLS, so no root is lost (the launcher tests report no leak with
#   it off).
sanitized_ctest() {
  DBUS_SESSION_BUS_ADDRESS="disabled:" \
  ASAN_OPTIONS="detect_stack_use_after_return=1:intercept_tls_get_addr=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/sanitizers/tsan.supp" \
    ctest "$@" --output-on-failure --timeout "$default_test_timeout"
}

build_stage() {
  bash "$root/scripts/install-deps.sh" || return
  bash "$root/scripts/build.sh"
}

# What the AddressSanitizer stage runs as well (label sanitized) runs there only.
suite_stage() {
  local leave_out=(-LE "sanitized|layout-table")
  [ "${MOLBOX_QUICK_TEST:-0}" = 1 ] && leave_out=(-LE layout-table)
  ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout "$default_test_timeout" \
        "${leave_out[@]}"
}

asan_stage() {
  local asan="$root/build-asan"
  configure asan || return
  cmake --build "$asan" -j"$jobs" || return
  # The validation of the gas against kinetic theory (label "validation") is
  # the plain build's: it runs the same physics for tens of seconds of
  # computing, which the sanitizers would make minutes.
  sanitized_ctest --test-dir "$asan" -j"$jobs" -LE validation
}

# The runs are started by the test itself, so this tree has no launcher.
tsan_stage() {
  local tsan="$root/build-tsan"
  configure tsan || return
  cmake --build "$tsan" -j"$jobs" --target programs RunControlEndToEndTest || return
  sanitized_ctest --test-dir "$tsan" -j"$jobs" -R 'RunControlEndToEnd'
}

fuzz_stage() {
  local fuzz="$root/build-fuzz"
  configure fuzz || return
  cmake --build "$fuzz" -j"$jobs" --target RunStartFuzzer || return
  ctest --test-dir "$fuzz" -R RunStartFuzz --output-on-failure
}

stage build build_stage
start_display
stage suite suite_stage
if [ "${MOLBOX_QUICK_TEST:-0}" != 1 ]; then
  stage asan asan_stage
  stage tsan tsan_stage
  stage fuzz fuzz_stage
  stage windows bash "$root/scripts/test-windows.sh"
fi
summary
[ "$record" = 0 ] || record_summary
exit "$failed"
