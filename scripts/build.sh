#!/usr/bin/env bash
# Installs what is missing, configures and builds Molbox in build/ of the checkout:
# everything, or the targets named as cmake --build takes them (--target programs).
# Safe to run again: later runs only rebuild what changed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MOLBOX_BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
# Compilers run through ccache when it is there; its cache outlives the checkout.
launchers=()
if command -v ccache >/dev/null; then
  launchers=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
fi
# A new build tree is made for Ninja, which finds what to rebuild in a moment;
# a tree made before keeps its generator.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launchers[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" "$@"
