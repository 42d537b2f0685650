# Sourced by package-windows.sh.
#
# gather_licences STAGE: puts into STAGE\licences the licence texts of what
# the Windows programs carry linked in (Qt, SFML, FreeType, the MinGW-w64
# run-time and GCC's run-time libraries), Molbox's own licence, and
# SOURCES.txt, which says which Debian source packages they were built from
# and where those are to be had. The texts come from the source packages in
# the dependency cache (windows-deps.env names what was built) and from the
# cross compiler's Debian packages.

# The source folder in the cache of a built package: its install prefix is
# named NAME-VERSION, its source SOURCEPACKAGE-VERSION.
licence_source_dir() {
  local prefix=$1 source_package=$2 cache
  cache="${XDG_CACHE_HOME:-$HOME/.cache}/molbox-windows/sources"
  local name version
  name=$(basename "$prefix")
  version=${name#*-}
  printf '%s/%s-%s\n' "$cache" "$source_package" "$version"
}

licence_version() { local name; name=$(basename "$1"); printf '%s\n' "${name#*-}"; }

gather_licences() {
  local stage=$1 root out qt sfml freetype f
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  out="$stage/licences"
  mkdir -p "$out"
  qt=$(licence_source_dir "$MOLBOX_WINDOWS_QT" qt6-base)
  sfml=$(licence_source_dir "$MOLBOX_WINDOWS_SFML" libsfml)
  freetype=$(licence_source_dir "$MOLBOX_WINDOWS_FREETYPE" freetype)
  for f in "$qt/LICENSES/LGPL-3.0-only.txt" "$qt/LICENSES/GPL-3.0-only.txt" "$qt/LICENSES/GPL-2.0-only.txt" \
           "$qt/debian/copyright" "$sfml/license.md" "$sfml/debian/copyright" \
           "$freetype/docs/FTL.TXT" "$freetype/debian/copyright" \
           /usr/share/doc/mingw-w64-common/copyright /usr/share/doc/gcc-mingw-w64-base/copyright; do
    [ -f "$f" ] || { echo "package-windows: the licence text $f is missing" >&2; return 1; }
  done
  cp "$root/LICENSE" "$out/Molbox-GPL-3.0-or-later.txt"
  cp "$qt/LICENSES/LGPL-3.0-only.txt" "$out/Qt-LGPL-3.0.txt"
  cp "$qt/LICENSES/GPL-3.0-only.txt" "$out/Qt-GPL-3.0.txt"
  cp "$qt/LICENSES/GPL-2.0-only.txt" "$out/Qt-GPL-2.0.txt"
  cp "$qt/debian/copyright" "$out/Qt-copyright.txt"
  cp "$sfml/license.md" "$out/SFML-zlib.txt"
  cp "$sfml/debian/copyright" "$out/SFML-copyright.txt"
  cp "$freetype/docs/FTL.TXT" "$out/FreeType-FTL.txt"
  cp "$freetype/debian/copyright" "$out/FreeType-copyright.txt"
  cp /usr/share/doc/mingw-w64-common/copyright "$out/MinGW-w64-runtime-copyright.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$out/GCC-runtime-copyright.txt"
  local gcc mingw
  gcc=$(dpkg-query -W -f='${source:Package} ${source:Version}' gcc-mingw-w64-x86-64-posix-runtime 2>/dev/null || echo "gcc-mingw-w64")
  mingw=$(dpkg-query -W -f='${source:Package} ${source:Version}' mingw-w64-x86-64-dev 2>/dev/null || echo "mingw-w64")
  cat >"$out/SOURCES.txt" <<TEXT
Molbox for Windows: what its programs carry, and where the sources are
=====================================================================

Molbox is free software under the GNU General Public License, version 3 or
later (Molbox-GPL-3.0-or-later.txt): whoever passes these programs on passes
on Molbox's source code with them, or an offer of it, as that licence says.

Molbox.exe, Service\\Molsim_project.exe and Service\\molsim-ensemble.exe are
linked statically with the libraries below, built unchanged for 64-bit
Windows from Debian's source packages of the versions named. Each source
package is to be had from any Debian mirror
(https://deb.debian.org/debian/pool/main/) or with
"apt-get source PACKAGE=VERSION" on Debian 12.

  Qt (qtbase)  qt6-base $(licence_version "$MOLBOX_WINDOWS_QT")
               GNU LGPL 3 (Qt-LGPL-3.0.txt, with Qt-GPL-3.0.txt), or GPL 2
               or 3; Qt-copyright.txt lists the parts Qt carries and theirs
  SFML         libsfml $(licence_version "$MOLBOX_WINDOWS_SFML")
               zlib licence (SFML-zlib.txt, SFML-copyright.txt)
  FreeType     freetype $(licence_version "$MOLBOX_WINDOWS_FREETYPE")
               FreeType Licence (FreeType-FTL.txt, FreeType-copyright.txt)
  MinGW-w64    $mingw
  run-time     (MinGW-w64-runtime-copyright.txt)
  GCC's        $gcc
  libraries    GPL 3 with the GCC Runtime Library Exception
               (GCC-runtime-copyright.txt)

Qt is linked statically. As the LGPL asks, whoever has these programs may
link them again with a changed Qt: Molbox's complete source code is free
under the GPL, and it builds with the script scripts/package-windows.sh.

The font src\\animation_part\\arial.ttf is Liberation Sans, under the SIL Open
Font License (src\\animation_part\\arial-licence.txt).
TEXT
}
