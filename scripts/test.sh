#!/usr/bin/env bash
# Sets up everything and runs every test: installs missing packages, builds,
# starts a virtual display when none is there, and runs the test suite. Then
# the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), the end-to-end runs of every demonstration built with
# ThreadSanitizer (build-tsan/), and the run-start fuzzer (the command line
# parsed and the run it asks for started headless) for a bounded time
# (build-fuzz/, clang). MOLBOX_QUICK_TEST=1 runs the plain suite only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MOLBOX_BUILD_DIR:-$root/build}"
jobs="$(nproc)"

bash "$root/scripts/build.sh"

# The window tests need an X display: start Xvfb when none answers.
xvfb_pid=""
stop_display() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap stop_display EXIT
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    break
  done
  echo "Virtual display $DISPLAY (Xvfb 1920x1080x24)"
fi

ctest --test-dir "$build" --output-on-failure -j"$jobs"
[ "${MOLBOX_QUICK_TEST:-0}" = 1 ] && exit 0

# configure DIR CMAKE-ARGUMENTS...: a build tree of its own beside build/.
configure() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# The environment of every sanitized test run:
# - any report fails the run (the builds do not recover from one; the
#   programs end with a failure status that the tests check);
# - no D-Bus session bus: libdbus, which Qt's X platform plugin asks for the
#   session bus, leaks the buffer of its failed autolaunch attempt when there
#   is none, as on this CI machine;
# - Mesa's software rasteriser stays loaded until the end: it is unloaded
#   when the last OpenGL context goes, before LeakSanitizer looks, and the
#   memory it still held then shows as leaks from an unknown module. Kept
#   loaded, that memory is seen to be reachable, and a real leak in it or in
#   our code is still reported.
sanitized_ctest() {
  local mesa_driver=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
  DBUS_SESSION_BUS_ADDRESS="disabled:" \
  LD_PRELOAD="$mesa_driver" \
  ASAN_OPTIONS="verify_asan_link_order=0:detect_stack_use_after_return=1" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/sanitizers/tsan.supp" \
    ctest "$@" --output-on-failure
}

echo "== The test suite with AddressSanitizer and UndefinedBehaviorSanitizer"
asan="$root/build-asan"
configure "$asan" -DMOLBOX_SANITIZE=address,undefined
cmake --build "$asan" -j"$jobs"
# The validation of the gas against kinetic theory (label "validation") is
# the plain build's: it runs the same physics for tens of seconds of computing,
# which the sanitizers would make minutes.
sanitized_ctest --test-dir "$asan" -j"$jobs" -LE validation

echo "== Every demonstration run, paused, resumed and closed with ThreadSanitizer"
tsan="$root/build-tsan"
configure "$tsan" -DMOLBOX_SANITIZE=thread
cmake --build "$tsan" -j"$jobs" --target programs RunControlEndToEndTest
sanitized_ctest --test-dir "$tsan" -R 'RunControlEndToEnd'

echo "== The run-start fuzzer, for a bounded time"
fuzz="$root/build-fuzz"
CC=clang CXX=clang++ configure "$fuzz" -DMOLBOX_SANITIZE=fuzzer-no-link,address,undefined
cmake --build "$fuzz" -j"$jobs" --target RunStartFuzzer
ctest --test-dir "$fuzz" -R RunStartFuzz --output-on-failure
