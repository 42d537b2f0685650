#!/bin/bash
# with_deadline.sh SECONDS COMMAND [ARG...]: runs a test that drives windows
# and programs, and gives it SECONDS. A test that has not ended by then
# leaves what shows why in test-artifacts/NAME/ of the folder it runs in (the
# build folder): a screenshot of every X display it used and the standard
# output and error of the programs it started; the output names them. Then
# the test is ended and fails.
#
# The test's displays and programs are told to the wrapper through
# MOLBOX_TEST_REGISTRY: a folder where E2eSupport and virtual-display.sh note
# each display (file "displays", one ":N" a line) and each program's output
# files (file "programs", one path a line).
set -u
SECONDS=0  # the time this test has had (an inherited value would count from elsewhere)
seconds=$1
shift

# The test's name: its gtest filter, or the program and its first arguments.
name=""
for argument in "$@"; do
  case $argument in --gtest_filter=*) name=${argument#--gtest_filter=} ;; esac
done
[ -n "$name" ] || name="$(basename "$1")${2:+_$2}${3:+_$3}"
name=$(printf '%s' "$name" | tr -c 'A-Za-z0-9._-' '_')
artifacts="$PWD/test-artifacts/$name"
rm -rf "$artifacts"
mkdir -p "$artifacts"
export MOLBOX_TEST_REGISTRY="$artifacts"

ended() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
  [ -z "$state" ] || [ "${state:0:1}" = Z ]
}

keep_evidence() {
  local displays display shot saved=()
  displays=$( { [ -n "${DISPLAY:-}" ] && echo "$DISPLAY"; cat "$artifacts/displays" 2>/dev/null; } | sort -u)
  for display in $displays; do
    shot="$artifacts/screen${display//[^0-9]/_}.png"
    timeout 20 import -display "$display" -window root "$shot" 2>/dev/null && saved+=("$shot")
  done
  while read -r output; do
    [ -f "$output" ] || continue
    cp "$output" "$artifacts/$(basename "$(dirname "$output")")-$(basename "$output")" &&
      saved+=("$artifacts/$(basename "$(dirname "$output")")-$(basename "$output")")
  done < <(cat "$artifacts/programs" 2>/dev/null)
  echo "with_deadline: $name did not end within $seconds s; it is ended. Left for a look:" >&2
  if [ ${#saved[@]} -eq 0 ]; then
    echo "  (no display answered and no program output was noted)" >&2
  else
    printf '  %s\n' "${saved[@]}" >&2
  fi
}

# A session of its own, so that the test and everything it started end together.
setsid "$@" &
test_pid=$!
while ! ended "$test_pid"; do
  if [ "$SECONDS" -ge "$seconds" ]; then
    keep_evidence
    kill -TERM -- "-$test_pid" 2>/dev/null
    # A test gets a few seconds to end on TERM; then it and whatever it
    # left are killed.
    timeout 5 tail --pid="$test_pid" -f /dev/null 2>/dev/null || true
    kill -KILL -- "-$test_pid" 2>/dev/null
    wait "$test_pid" 2>/dev/null
    exit 124
  fi
  sleep 0.2
done
wait "$test_pid"
status=$?
rmdir "$artifacts" 2>/dev/null || rm -rf "$artifacts"  # nothing to keep from a test that ended
exit "$status"
