#!/usr/bin/env bash
# The Windows stage of the tests: cross-builds the Windows programs and their
# tests with the dependency cache of scripts/windows-deps.sh (build-windows/),
# lays out their run-time folder, and runs under Wine on a virtual display of
# its own: the unit tests (ctest, wine as the emulator), then the programs end
# to end, driven from Linux (build-windows/host/). Without the cache it says so
# in one line and passes.
#
#   bash scripts/test-windows.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/windows-build.sh"
windows_cache_or_exit 0

build="${MOLBOX_WINDOWS_BUILD_DIR:-$root/build-windows}"
host="$build/host"
jobs="${MOLBOX_JOBS:-$(nproc)}"

say() { echo "== Windows: $*"; }

say "cross build ($build)"
windows_build "$build" ON
rm -rf "$build/runtime"
cmake --install "$build" --prefix "$build/runtime" >/dev/null

say "the end-to-end driver, built for Linux ($host)"
cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMOLBOX_WINDOWS_BUILD="$build" \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$host" --parallel "$jobs" --target WineEndToEndTest

# Wine: a prefix of the stage's own, no debugger's box on a crash (a crashed
# program fails its test at once), no questions about Mono and Gecko, no
# messages of Wine's own among the programs' output.
export WINEPREFIX="$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
. "$root/scripts/virtual-display.sh"
finish() {
  timeout 30 wineserver -k 2>/dev/null || true
  stop_virtual_display
}
trap finish EXIT
start_virtual_display 1920x1080
export DISPLAY="$virtual_display"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  say "a new Wine prefix ($WINEPREFIX)"
  timeout 300 wineboot -i >/dev/null 2>&1
  timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
fi
# The virtual display has no window manager, so Wine's windows are not
# managed by one: a managed window that is hidden or closed waits two seconds
# for a window manager to answer (every launcher window a test closes).
if ! grep -q '"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
fi

say "unit tests under Wine"
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300

say "the programs end to end under Wine (screenshots in $build/screenshots)"
rm -rf "$build/screenshots"
mkdir -p "$build/screenshots"
MOLBOX_WINE_SCREENSHOTS="$build/screenshots" timeout 900 "$host/tests/wine/WineEndToEndTest" --gtest_brief=1
