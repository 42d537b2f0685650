# Sourced by the scripts that need an X display of their own.
#
# start_virtual_display [WxH]: starts Xvfb of that size (1920x1080 unless
# given), 24-bit, on a free display number (Xvfb picks it) and sets
# virtual_display (":N") and virtual_display_pid.
# -noreset: a server that resets when its last client leaves drops the next
# client that connects meanwhile.
# stop_virtual_display: ends it.

start_virtual_display() {
  local fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1:-1920x1080}x24" -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
  virtual_display_pid=$!
  read -r number <"$fifo"
  rm -f "$fifo"
  virtual_display=":$number"
  # A test that runs out of time leaves a screenshot of it (tests/with_deadline.sh).
  [ -n "${MOLBOX_TEST_REGISTRY:-}" ] && echo "$virtual_display" >>"$MOLBOX_TEST_REGISTRY/displays"
  return 0
}

stop_virtual_display() {
  [ -n "${virtual_display_pid:-}" ] || return 0
  kill "$virtual_display_pid" 2>/dev/null || true
  wait "$virtual_display_pid" 2>/dev/null || true
  virtual_display_pid=""
}
