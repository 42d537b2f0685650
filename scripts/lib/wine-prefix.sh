# Sourced by the scripts that run the Windows programs under Wine.
#
# wine_prefix_template: the template's path for this machine, Wine version
#   and account: beside the Windows dependency cache, under the account's
#   own cache folder (XDG_CACHE_HOME or ~/.cache).
# make_wine_template TEMPLATE: makes a Wine prefix from nothing and moves it
#   to TEMPLATE whole once every step has been checked (and tries once more
#   from nothing when a step fails). The steps: the
#   display answers; the first wineboot of the prefix ends well and its
#   Wine server has ended (the prefix's registry is then written out); a Wine
#   server kept running for the settings (a server that is ending when the
#   next Wine program starts can drop that program); the settings, each
#   written and read back; that server ended and waited for. A step that
#   fails is named in one line on standard error, with its status, the log
#   of its output and what to do; nothing half made is left behind.
# wine_settings: the settings of a prefix (below), each checked; for a
#   prefix the running server serves.
#
# The environment names the display (DISPLAY) and Wine's options (WINEARCH,
# WINEDEBUG, WINEDLLOVERRIDES); make_wine_template sets WINEPREFIX for its
# own steps only.

# Seconds each step may take on a slow, busy machine (the first wineboot
# takes 15 to 40 s on this project's 2-core machine).
wine_boot_limit=300
wine_step_limit=120

wine_prefix_template() {
  local version
  version=$(wine --version 2>/dev/null | tr -c 'A-Za-z0-9.\n-' _)
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/molbox-windows/wineprefix-$version"
}

# wine_step LOG NAME LIMIT COMMAND...: runs one step with its output added to
# LOG; a step that fails or runs out of time is named on standard error.
wine_step() {
  local log=$1 name=$2 limit=$3 status=0
  shift 3
  echo "== $(date -u +%H:%M:%S) $name: $*" >>"$log"
  timeout "$limit" "$@" >>"$log" 2>&1 </dev/null || status=$?
  echo "== status $status" >>"$log"
  if [ "$status" -ne 0 ]; then
    local why="status $status"
    [ "$status" -eq 124 ] && why="no end within $limit s"
    echo "Wine prefix: $name failed ($why); its output is in $log. Make the prefix again with: bash scripts/dev/make-wine-template.sh 1" >&2
    return 1
  fi
}

# The display answers (Wine's first start opens windows of its own).
wine_display_answers() {
  local deadline=$((SECONDS + 30))
  until xdpyinfo >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# One setting, written and read back.
wine_setting() {
  local log=$1 key=$2 name=$3 type=$4 value=$5
  wine_step "$log" "the setting $key\\$name" "$wine_step_limit" \
    wine reg add "$key" /v "$name" /t "$type" /d "$value" /f || return
  wine_step "$log" "reading back $key\\$name" "$wine_step_limit" \
    sh -c 'wine reg query "$1" /v "$2" | grep -q "$2"' _ "$key" "$name"
}

# No debugger's box on a crash (a crashed program fails its test at once),
# and no window manager: the virtual display has none, so Wine's windows are
# not managed by one (a managed window that is hidden or closed waits two
# seconds for a window manager to answer, every launcher window a test closes).
wine_settings() {
  local log=${1:-/dev/null}
  wine_setting "$log" 'HKCU\Software\Wine\WineDbg' ShowCrashDialog REG_DWORD 0 &&
    wine_setting "$log" 'HKCU\Software\Wine\X11 Driver' Managed REG_SZ N
}

make_wine_template() {
  # Once more from nothing after a failure: a Wine program that meets a
  # server as it ends can fail once; a second failure is the machine's.
  make_wine_template_once "$1" && return 0
  echo "Wine prefix: making it once more from nothing" >&2
  make_wine_template_once "$1"
}

make_wine_template_once() {
  local template=$1 staging log
  mkdir -p "$(dirname "$template")"
  staging=$(mktemp -d "$template.XXXXXX")
  log="$template.log"
  echo "== making $template from nothing" >>"$log"
  if ! wine_display_answers; then
    echo "Wine prefix: the display ${DISPLAY:-(none)} does not answer; start the virtual display (scripts/virtual-display.sh) first" >&2
    rm -rf "$staging"
    return 1
  fi
  if ! (
    export WINEPREFIX="$staging"
    wine_step "$log" "the first wineboot of the prefix" "$wine_boot_limit" wineboot -i &&
      wine_step "$log" "the end of the first boot's Wine server" "$wine_step_limit" wineserver -w &&
      wine_step "$log" "a Wine server for the settings" "$wine_step_limit" wineserver -p &&
      wine_settings "$log" &&
      wine_step "$log" "ending the settings' Wine server" "$wine_step_limit" wineserver -k &&
      wine_step "$log" "the end of the settings' Wine server" "$wine_step_limit" wineserver -w &&
      wine_step "$log" "the registry written out" 5 grep -q '"Managed"="N"' "$staging/user.reg"
  ); then
    (export WINEPREFIX="$staging"; timeout 30 wineserver -k >/dev/null 2>&1)
    rm -rf "$staging"
    return 1
  fi
  # Debian's Wine names its server's temporary folder in the prefix's file
  # wineserver: a copy of the template, perhaps another account's, makes its own.
  rm -f "$staging/wineserver"
  # Moved into place whole: a run beside this one that made it first keeps its own.
  mv -T "$staging" "$template" 2>/dev/null || rm -rf "$staging"
  rm -f "$log"
}
