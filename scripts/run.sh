#!/usr/bin/env bash
# Sets up everything and lays out the programs in runtime/ of the checkout.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MOLBOX_BUILD_DIR:-$root/build}"
runtime="$root/runtime"

bash "$root/scripts/build.sh"
cmake --install "$build" --prefix "$runtime" >/dev/null
echo "Molbox is installed in $runtime"
