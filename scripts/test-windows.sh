#!/usr/bin/env bash
# The Windows stage of the tests: cross-builds the Windows programs and their
# tests with the dependency cache of scripts/windows-deps.sh (build-windows/),
# lays out their run-time folder, and runs under Wine on a virtual display of
# its own: the unit tests (ctest, wine as the emulator), then the programs end
# to end, driven from Linux (build-windows-host/, beside build/ and made as
# build/ is, so that the compiler cache serves it the libraries build/ has
# compiled). Without the cache it says so in one line and ends with status 77,
# which the test command counts as a skipped stage.
#
#   bash scripts/test-windows.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/lib/windows-build.sh"
windows_cache_or_exit 77

build="${MOLBOX_WINDOWS_BUILD_DIR:-$root/build-windows}"
host="$build-host"
jobs="${MOLBOX_JOBS:-$(nproc)}"

say() { echo "== Windows: $*"; }

say "cross build ($build)"
windows_build "$build" ON
rm -rf "$build/runtime"
cmake --install "$build" --prefix "$build/runtime" >/dev/null

say "the end-to-end driver, built for Linux ($host)"
. "$root/scripts/lib/build-settings.sh"  # as scripts/build.sh makes build/
cmake -S "$root" -B "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOLBOX_WINDOWS_BUILD="$build" >/dev/null
cmake --build "$host" --parallel "$jobs" --target WineEndToEndTest

# Wine: a prefix of the stage's own, no debugger's box on a crash (a crashed
# program fails its test at once, see below), no questions about Mono and
# Gecko, no messages of Wine's own among the programs' output.
export WINEPREFIX="$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
. "$root/scripts/lib/virtual-display.sh"
finish() {
  timeout 30 wineserver -k 2>/dev/null || true
  stop_virtual_display
}
trap finish EXIT
start_virtual_display 1920x1080
export DISPLAY="$virtual_display"
# A new prefix is a copy of one made once per machine and Wine version beside
# the dependency cache (wineboot takes seconds), set up there: no debugger's
# box on a crash, and no window manager. The virtual display has none, so
# Wine's windows are not managed by one: a managed window that is hidden or
# closed waits two seconds for a window manager to answer (every launcher
# window a test closes).
wine_settings() {
  timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}
wine_template="${XDG_CACHE_HOME:-$HOME/.cache}/molbox-windows/wineprefix-$(wine --version 2>/dev/null | tr -c 'A-Za-z0-9.\n-' _)"
make_wine_template() {
  local staging
  staging=$(mktemp -d "$wine_template.XXXXXX")
  (
    export WINEPREFIX="$staging"
    timeout 300 wineboot -i >/dev/null 2>&1
    wine_settings
    timeout 60 wineserver -w  # the registry written out
  )
  # Made in a folder of its own and moved into place whole: a run beside
  # this one that made it first keeps its own.
  mv -T "$staging" "$wine_template" 2>/dev/null || rm -rf "$staging"
}
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  if [ ! -f "$wine_template/system.reg" ]; then
    say "a Wine prefix for this machine ($wine_template)"
    make_wine_template
  fi
  cp -a "$wine_template" "$WINEPREFIX"
fi
# A prefix made before the window manager's setting was known gets it now.
if ! grep -q '"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  wine_settings
fi

say "unit tests under Wine"
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300

say "the programs end to end under Wine (screenshots in $build/screenshots)"
rm -rf "$build/screenshots"
mkdir -p "$build/screenshots"
MOLBOX_WINE_SCREENSHOTS="$build/screenshots" timeout 900 "$host/tests/wine/WineEndToEndTest" --gtest_brief=1
