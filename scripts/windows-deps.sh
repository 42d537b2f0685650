#!/usr/bin/env bash
# Builds what the Windows programs of Molbox are made with, once per machine:
# FreeType, SFML (system, window, graphics), qtbase (Core, Gui, Widgets, Test,
# the Windows platform plugin, the PNG, JPEG and GIF image formats) and
# GoogleTest, all static, for x86_64-w64-mingw32, from Debian's own source
# packages. It installs the cross compiler, Wine and the host Qt tools first.
#
# The builds go to a cache outside the work tree, one folder per package and
# version under ${XDG_CACHE_HOME:-~/.cache}/molbox-windows/, with the file
# windows-deps.env that the Windows build and tests read. What is built is
# skipped; run it again after a failure and it goes on where it stopped.
#
#   bash scripts/windows-deps.sh        (as root, for the Debian packages)
#   MOLBOX_JOBS=4 bash scripts/windows-deps.sh
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
jobs=${MOLBOX_JOBS:-2}
triplet=x86_64-w64-mingw32
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/molbox-windows
sources=$cache_root/sources
builds=$cache_root/build
env_file=$cache_root/windows-deps.env
host_cmake=/usr/lib/x86_64-linux-gnu/cmake

say() { printf '[windows-deps %s] %s\n' "$(date -u +%H:%M:%S)" "$*"; }
die() { printf 'windows-deps: %s\n' "$*" >&2; exit 1; }
minutes() { awk -v s="$1" 'BEGIN { printf "%.1f min", s / 60 }'; }

host_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64 fonts-wine
  cmake ninja-build pkg-config dpkg-dev xz-utils zip unzip
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libgtest-dev
  xvfb x11-utils xdotool imagemagick fonts-liberation
  wixl msitools
)

install_host_packages() {
  local missing=() p
  for p in "${host_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  [ "$(id -u)" -eq 0 ] || die "these Debian packages are missing; install them as root: apt-get install ${missing[*]}"
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=900 update -qq
  apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The source lists: the same archives, suites and components as the machine's
# binary lists of its Debian release, as deb-src, in a file of their own.
source_list=/etc/apt/sources.list.d/molbox-deb-src.sources
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")

binary_stanzas_as_source() {
  # deb822 files: every stanza of Types deb whose suites name the release.
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && [ "$f" != "$source_list" ] || continue
    awk -v rel="$codename" '
      BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[^\n]*deb-src/ { next }
      /(^|\n)Types:[ \t]*deb/ && $0 ~ ("(^|\\n)Suites:[^\\n]*" rel) {
        sub(/(^|\n)Types:[^\n]*/, "Types: deb-src"); sub(/^\n/, ""); print }' "$f"
  done
  # One-line lists: every "deb" line of the release, as one stanza each.
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    awk -v rel="$codename" '
      $1 == "deb" && $0 ~ rel {
        i = 2; opts = ""
        if ($2 ~ /^\[/) { while ($i !~ /\]$/) { opts = opts " " $i; i++ } opts = opts " " $i; i++ }
        signed = ""
        if (match(opts, /signed-by=[^] ]+/)) signed = substr(opts, RSTART + 10, RLENGTH - 10)
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
        for (j = i + 2; j <= NF; j++) printf " %s", $j
        printf "\n"
        if (signed != "") printf "Signed-By: %s\n", signed
        printf "\n" }' "$f"
  done
}

enable_source_lists() {
  if apt-get source --print-uris -qq freetype >/dev/null 2>&1; then
    return 0
  fi
  [ "$(id -u)" -eq 0 ] || die "Debian's source lists are not enabled; run this script as root once"
  local stanzas
  stanzas=$(binary_stanzas_as_source)
  [ -n "$stanzas" ] || die "no Debian $codename archive found in the apt sources to take source packages from"
  say "enabling the source lists of the machine's archives ($source_list)"
  printf '# Source packages of the archives the binary lists name; added by Molbox'"'"'s scripts/windows-deps.sh.\n\n%s\n' \
    "$stanzas" > "$source_list"
  apt-get -o DPkg::Lock::Timeout=900 update -qq
}

# The version apt would fetch of a source package ("" when it has none).
source_version() {
  apt-get source --print-uris -qq "$1" 2>/dev/null |
    awk '/\.dsc/ { n = split($2, a, "_"); v = a[n]; sub(/\.dsc$/, "", v); print v; exit }'
}

# Fetches and unpacks a source package once; prints the unpacked folder.
fetch_source() {
  local package=$1 version=$2 dir=$sources/$1-$2
  if [ ! -d "$dir" ]; then
    mkdir -p "$sources/download"
    say "fetching the source package $package $version" >&2
    (cd "$sources/download" && apt-get source --download-only -qq "$package=$version" >/dev/null 2>&1) ||
      die "the source package $package $version could not be fetched (apt-get source $package); check the network and the source lists in $source_list"
    local dsc=$sources/download/${package}_${version#*:}.dsc
    [ -f "$dsc" ] || die "the source package $package $version came without its .dsc file"
    dpkg-source --no-check -x "$dsc" "$dir.part" >"$sources/download/$package.log" 2>&1 || die "the source package $package $version could not be unpacked"
    mv "$dir.part" "$dir"
  fi
  printf '%s\n' "$dir"
}

# Shows ninja's [done/total] lines as one line at every tenth of the way.
show_progress() {
  local name=$1 log=$2
  tee "$log" | awk -v name="$name" '
    match($0, /^\[[0-9]+\/[0-9]+\]/) {
      split(substr($0, 2, RLENGTH - 2), n, "/")
      step = int(10 * n[1] / n[2])
      if (step > shown) { shown = step; printf "[windows-deps] %s: %d%% (%d of %d)\n", name, 10 * step, n[1], n[2]; fflush() } }'
}

# Runs one build step with its output in a log; on failure shows the log's end.
logged() {
  local name=$1 log=$2; shift 2
  if ! "$@" 2>&1 | show_progress "$name" "$log"; then
    tail -n 40 "$log" >&2
    die "$name failed; the whole output is in $log"
  fi
}

gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpversion 2>/dev/null || true)

build_freetype() {
  local src=$1 prefix=$2 build=$3
  logged "FreeType configure" "$build/configure.log" cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  logged "FreeType" "$build/build.log" cmake --build "$build" --parallel "$jobs"
  logged "FreeType install" "$build/install.log" cmake --install "$build"
}

build_sfml() {
  local src=$1 prefix=$2 build=$3 freetype=$4
  logged "SFML configure" "$build/configure.log" cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$freetype" \
    -DBUILD_SHARED_LIBS=OFF -DSFML_USE_STATIC_STD_LIBS=ON -DSFML_USE_SYSTEM_DEPS=ON \
    -DSFML_BUILD_AUDIO=OFF -DSFML_BUILD_NETWORK=OFF -DSFML_BUILD_EXAMPLES=OFF -DSFML_BUILD_DOC=OFF \
    -DFREETYPE_LIBRARY="$freetype/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIR_ft2build="$freetype/include/freetype2" \
    -DFREETYPE_INCLUDE_DIR_freetype2="$freetype/include/freetype2"
  logged "SFML" "$build/build.log" cmake --build "$build" --parallel "$jobs"
  logged "SFML install" "$build/install.log" cmake --install "$build"
  # SFML's package file names Windows' OpenGL library as Windows spells it;
  # MinGW's file name is in lower case, and Linux's file names are exact.
  sed -i 's/"OpenGL32"/"opengl32"/' "$prefix/lib/cmake/SFML/SFMLConfigDependencies.cmake"
}

build_googletest() {
  local src=$1 prefix=$2 build=$3
  logged "GoogleTest configure" "$build/configure.log" cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_EXE_LINKER_FLAGS=-static
  logged "GoogleTest" "$build/build.log" cmake --build "$build" --parallel "$jobs"
  logged "GoogleTest install" "$build/install.log" cmake --install "$build"
}

# qtbase, static with a static run time: the programs import only Windows'
# own DLLs. The modules the programs do not use are left out; Direct2D stays
# on (6.4's DirectWrite font code needs it), its 1.1 part and the tablet
# events (whose wintab sources Debian's tarball leaves out) are off.
build_qtbase() {
  local src=$1 prefix=$2 build=$3
  mkdir -p "$build"
  logged "qtbase configure" "$build/configure.log" bash -c 'cd "$1" && shift && "$@"' _ "$build" \
    "$src/configure" -prefix "$prefix" -qt-host-path /usr -release -static -static-runtime \
    -nomake examples -nomake tests -no-opengl -no-dbus -no-icu \
    -no-feature-tabletevent -no-feature-direct2d1_1 \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  logged "qtbase" "$build/build.log" cmake --build "$build" --parallel "$jobs"
  logged "qtbase install" "$build/install.log" cmake --install "$build"
}

# Builds one package into <cache>/<target>/<name>-<version> unless it is there.
# Prints the prefix; the file .molbox-built in it keeps the build's seconds.
build_package() {
  local name=$1 version=$2 src=$3 builder=$4; shift 4
  local prefix=$target_dir/$name-$version stamp
  stamp=$prefix/.molbox-built
  if [ -f "$stamp" ]; then
    say "$name $version is built ($(minutes "$(cat "$stamp")") the first time)" >&2
  else
    local build=$builds/$name-$version started=$SECONDS
    rm -rf "$build" "$prefix"
    mkdir -p "$build"
    say "building $name $version for $triplet with $jobs jobs" >&2
    "$builder" "$src" "$prefix" "$build" "$@" >&2
    echo $((SECONDS - started)) > "$stamp"
    rm -rf "$build"
    say "$name $version built in $(minutes $((SECONDS - started)))" >&2
  fi
  printf '%s\n' "$prefix"
}

main() {
  install_host_packages
  gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpversion)
  target_dir=$cache_root/$triplet-gcc$gcc_version
  mkdir -p "$sources" "$builds" "$target_dir"
  enable_source_lists

  local package version ft_version sfml_version qt_version
  for package in freetype libsfml qt6-base; do
    version=$(source_version "$package")
    [ -n "$version" ] || die "the source package $package cannot be fetched: apt knows no source of it (apt-get source $package); check $source_list"
    case $package in
      freetype) ft_version=$version ;;
      libsfml) sfml_version=$version ;;
      qt6-base) qt_version=$version ;;
    esac
  done
  local gtest_version
  gtest_version=$(dpkg-query -W -f='${Version}' libgtest-dev)
  [ -f /usr/src/googletest/CMakeLists.txt ] || die "GoogleTest's source (/usr/src/googletest, package libgtest-dev) is missing"

  local freetype sfml googletest qtbase
  freetype=$(build_package freetype "$ft_version" "$(fetch_source freetype "$ft_version")" build_freetype)
  sfml=$(build_package sfml "$sfml_version" "$(fetch_source libsfml "$sfml_version")" build_sfml "$freetype")
  googletest=$(build_package googletest "$gtest_version" /usr/src/googletest build_googletest)
  qtbase=$(build_package qtbase "$qt_version" "$(fetch_source qt6-base "$qt_version")" build_qtbase)

  cat > "$env_file.part" <<EOF
# Molbox's Windows dependencies, as scripts/windows-deps.sh built them.
MOLBOX_WINDOWS_TRIPLET=$triplet
MOLBOX_WINDOWS_FREETYPE=$freetype
MOLBOX_WINDOWS_SFML=$sfml
MOLBOX_WINDOWS_GTEST=$googletest
MOLBOX_WINDOWS_QT=$qtbase
EOF
  mv "$env_file.part" "$env_file"
  local first
  first=$(cat "$freetype/.molbox-built" "$sfml/.molbox-built" "$googletest/.molbox-built" "$qtbase/.molbox-built" |
          awk '{ s += $1 } END { print s }')
  say "the Windows dependencies are in $target_dir (listed in $env_file)"
  say "their first build took $(minutes "$first"); this run took $(minutes "$SECONDS")"
}

main "$@"
