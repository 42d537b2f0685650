#!/usr/bin/env bash
# Installs what is missing, configures and builds Molbox in build/ of the checkout:
# everything, or the targets named as cmake --build takes them (--target programs).
# Safe to run again: later runs only rebuild what changed. The tree is the preset
# "default" of CMakePresets.json (Ninja, through the compiler cache).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MOLBOX_BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" --preset default -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" "$@"
