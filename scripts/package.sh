#!/usr/bin/env bash
# Makes the Debian package out/molbox_<version>_<architecture>.deb: installs
# what is missing, builds the programs alone in Release with Debian's
# hardening flags (build-release/ of the checkout), packs them
# (scripts/make-deb.sh) and checks the package with lintian.
#
#   bash scripts/package.sh
#   sudo apt install ./out/molbox_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MOLBOX_RELEASE_BUILD_DIR:-$root/build-release}"

bash "$root/scripts/install-deps.sh"

# The preset "release" carries the hardening flags.
cmake -S "$root" --preset release -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)"

deb=$(bash "$root/scripts/make-deb.sh" "$build" "$root/out")
lintian --fail-on error "$deb"
echo "Made $deb"
echo "Install it with: sudo apt install ./${deb#"$root/"}"
