#!/usr/bin/env bash
# Makes the Windows packages out/molbox_<version>_windows_x64.zip and
# out/molbox_<version>_windows_x64.msi: the programs cross-built in Release
# with the dependency cache of scripts/windows-deps.sh
# (build-windows-package/ of the checkout), laid out as they run, with
# Molbox.exe at the root, a short README in Russian and English, and the
# licences of what the programs carry (licences\). The zip runs where it is
# unpacked; the Windows Installer package installs the same files for every
# user of the machine into %ProgramFiles%\Molbox, with a Start-menu entry.
# With --gnuplot DIR the Windows gnuplot folder DIR (the one holding
# bin\gnuplot.exe) goes into src\animation_part\gnuplot.
#
#   bash scripts/package-windows.sh [--gnuplot DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/lib/windows-build.sh"
. "$root/scripts/lib/windows-licences.sh"
. "$root/scripts/lib/windows-msi.sh"

gnuplot=""
while [ $# -gt 0 ]; do
  case $1 in
    --gnuplot) gnuplot=${2:?--gnuplot needs the folder of a Windows gnuplot}; shift 2 ;;
    *) echo "usage: bash scripts/package-windows.sh [--gnuplot DIR]" >&2; exit 2 ;;
  esac
done
if [ -n "$gnuplot" ] && [ ! -f "$gnuplot/bin/gnuplot.exe" ]; then
  echo "package-windows: $gnuplot/bin/gnuplot.exe is missing: --gnuplot names gnuplot's folder, the one holding bin\\gnuplot.exe" >&2
  exit 2
fi

windows_cache_or_exit 1
[ -n "${MOLBOX_WINDOWS_QT:-}" ] || { echo "package-windows: qtbase is not in the dependency cache; run bash scripts/windows-deps.sh" >&2; exit 1; }

build="${MOLBOX_WINDOWS_PACKAGE_DIR:-$root/build-windows-package}"
version=$(sed -n 's/^project(Molbox VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
zip_file="$root/out/molbox_${version}_windows_x64.zip"
msi_file="$root/out/molbox_${version}_windows_x64.msi"

windows_build "$build" OFF
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage" >/dev/null --strip
cp "$root/packaging/windows-readme.txt" "$stage/README.txt"
gather_licences "$stage"
if [ -n "$gnuplot" ]; then
  cp -r "$gnuplot" "$stage/src/animation_part/gnuplot"
fi

# Every DLL the programs import must be Windows' own: Qt, SFML, FreeType and
# the compiler's run-time libraries are linked in.
windows_dlls='^(kernel32|user32|gdi32|winmm|opengl32|advapi32|shell32|ole32|oleaut32|uuid|comdlg32|winspool|imm32|dwmapi|uxtheme|version|ws2_32|shlwapi|setupapi|wtsapi32|netapi32|userenv|d3d9|d3d11|d2d1|dwrite|dxgi|shcore|mpr|msvcrt|authz|crypt32|bcrypt|secur32|ntdll|api-ms-win-.*)\.dll$'
for exe in "$stage/Molbox.exe" "$stage"/Service/*.exe; do
  foreign=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' |
            grep -Ev "$windows_dlls" || true)
  if [ -n "$foreign" ]; then
    echo "package-windows: ${exe#"$stage/"} needs DLLs that are not Windows' own: $foreign" >&2
    exit 1
  fi
done

# The launcher's icon is a resource of its program file.
if ! x86_64-w64-mingw32-objdump -h "$stage/Molbox.exe" | grep -q '\.rsrc'; then
  echo "package-windows: Molbox.exe carries no icon (no resource section)" >&2
  exit 1
fi

mkdir -p "$root/out"
rm -f "$zip_file"
# Windows' line ends in the texts a user opens with Notepad.
sed -i 's/\r\?$/\r/' "$stage/README.txt" "$stage/src/animation_part/arial-licence.txt" "$stage"/licences/*
(cd "$stage" && zip -q -r -X -9 "$zip_file" .)
echo "Made ${zip_file#"$root/"} ($(du -h "$zip_file" | cut -f1))"
make_msi "$stage" "$version" "$msi_file"
echo "Made ${msi_file#"$root/"} ($(du -h "$msi_file" | cut -f1))"
