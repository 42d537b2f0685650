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
# Wine reads no terminal here. A Wine program started with the terminal as
# its standard input, but outside the terminal's foreground process group
# (timeout runs its command in a group of its own, and so do the tests' own
# children), can hang in Wine's console host while it boots or updates the
# prefix, until its time limit.
exec </dev/null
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
# The preset "windows-host"; a cross build elsewhere is named to it.
elsewhere=()
[ "$build" = "$root/build-windows" ] || elsewhere=(-B "$host" -DMOLBOX_WINDOWS_BUILD="$build")
cmake -S "$root" --preset windows-host "${elsewhere[@]}" >/dev/null
cmake --build "$host" --parallel "$jobs" --target WineEndToEndTest

# Wine: a prefix of the stage's own, no questions about Mono and Gecko, no
# messages of Wine's own among the programs' output.
export WINEPREFIX="$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
. "$root/scripts/lib/virtual-display.sh"
. "$root/scripts/lib/wine-prefix.sh"
finish() {
  timeout 30 wineserver -k 2>/dev/null || true
  stop_virtual_display
}
trap finish EXIT
start_virtual_display 1920x1080
export DISPLAY="$virtual_display"
# A new prefix is a copy of one made once per machine and Wine version
# beside the dependency cache (wineboot takes seconds; lib/wine-prefix.sh
# checks each of its steps and names the one that fails).
wine_template=$(wine_prefix_template)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  rm -rf "$WINEPREFIX"
  if [ ! -f "$wine_template/system.reg" ]; then
    say "a Wine prefix for this machine ($wine_template)"
    make_wine_template "$wine_template" || exit 1
  fi
  cp -a "$wine_template" "$WINEPREFIX"
  rm -f "$WINEPREFIX/wineserver"  # a template made before it was left out
fi
# A prefix made before the window manager's setting was known gets it now.
if ! grep -q '"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  wine_settings "$build/wine-settings.log" || exit 1
fi

say "unit tests under Wine"
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300

say "the programs end to end under Wine (screenshots in $build/screenshots)"
rm -rf "$build/screenshots"
mkdir -p "$build/screenshots"
# One case after another (they share the prefix and the display); the
# installed-Molbox cases show as skipped here, and run in the next step.
MOLBOX_WINE_SCREENSHOTS="$build/screenshots" ctest --test-dir "$host" -L wine --output-on-failure

say "the Windows Installer package, installed by two ordinary accounts"
MOLBOX_WINE_SCREENSHOTS="$build/screenshots" timeout 1200 \
  "$root/tests/wine/installer_test.sh" "$build" "$host" "$wine_template"
