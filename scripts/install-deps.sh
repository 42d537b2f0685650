#!/usr/bin/env bash
# Installs every Debian package Molbox needs to build, run, test and package, when one is missing.
# Safe to run again: it does nothing when everything is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libsfml-dev libx11-dev libxrandr-dev
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  qt6-tools-dev qt6-l10n-tools
  libgtest-dev libbenchmark-dev clang libclang-rt-dev
  gnuplot-nox
  xvfb xdotool x11-utils x11-xserver-utils imagemagick
  stress-ng
  fonts-liberation
  dpkg-dev librsvg2-bin lintian desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Molbox needs these Debian packages, which are not installed:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install may hold Debian's package lock (the Windows dependency
# build, a second checkout's build): wait for it rather than fail.
apt-get -o DPkg::Lock::Timeout=900 update -qq
apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
