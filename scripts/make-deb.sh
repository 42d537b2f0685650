#!/usr/bin/env bash
# make-deb.sh BUILD-DIR OUT-DIR: makes the Debian package
# OUT-DIR/molbox_<version>_<architecture>.deb from a built tree (the version is
# the CMake project's) and prints its path.
#
# /usr/lib/molbox   the run-time folder (cmake --install), programs stripped
# /usr/bin/molbox   the starter, which prepares each user's working folder
# /usr/share/       the menu entry, its icon (drawn from the launcher's logo),
#                   the copyright, changelog and manual page
# Depends: the libraries the programs link (dpkg-shlibdeps) and load, gnuplot
# and the font, which the run-time folder links to.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
packaging="$root/packaging"
build="$(cd "$1" && pwd)"
out="$2"
umask 022

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
architecture=$(dpkg --print-architecture)
changelog_version=$(dpkg-parsechangelog -l "$packaging/changelog" -S Version)
if [ "$changelog_version" != "$version" ]; then
  echo "packaging/changelog starts with version $changelog_version, the project is $version:" \
       "add an entry for $version" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# dpkg-shlibdeps wants a debian/control beside the package's folder.
stage="$work/debian/molbox"
mkdir -p "$work/debian"
touch "$work/debian/control"
mkdir -m 755 "$stage"
mkdir -p "$stage/DEBIAN"

# The run-time folder and the starter.
DESTDIR="$stage" cmake --install "$build" --prefix /usr/lib/molbox >/dev/null
install -D -m 755 "$packaging/molbox" "$stage/usr/bin/molbox"

# Links from one place under /usr to another are relative, as Debian asks.
find "$stage/usr" -type l -lname '/usr/*' | while IFS= read -r link; do
  place=${link#"$stage"}
  ln -sfn "$(realpath -m -s --relative-to="$(dirname "$place")" "$(readlink "$link")")" "$link"
done

# The menu entry and its icon, in every size a menu asks for.
share="$stage/usr/share"
install -D -m 644 "$packaging/molbox.desktop" "$share/applications/molbox.desktop"
logo="$root/assets/launcher/tesk_logo.svg"
install -D -m 644 "$logo" "$share/icons/hicolor/scalable/apps/molbox.svg"
for size in 48 64 128; do
  icons="$share/icons/hicolor/${size}x${size}/apps"
  mkdir -p "$icons"
  rsvg-convert --width "$size" --height "$size" --output "$icons/molbox.png" "$logo"
done

install -D -m 644 "$packaging/copyright" "$share/doc/molbox/copyright"
gzip -9n <"$packaging/changelog" >"$share/doc/molbox/changelog.gz"
mkdir -p "$share/man/man1"
gzip -9n <"$packaging/molbox.1" >"$share/man/man1/molbox.1.gz"

# The programs stripped as Debian strips them (no symbols, no compiler notes).
programs=()
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | tail -c 3)" = ELF ] && programs+=("$file")
done < <(find "$stage" -type f -perm -u+x -print0)
strip --remove-section=.comment --remove-section=.note "${programs[@]}"

# Depends: what the programs link; the plugin with which Qt reads the SVG logo
# (loaded at run time, so dpkg-shlibdeps cannot see it); what the run-time
# folder links to.
libraries=$(cd "$work" && dpkg-shlibdeps -O "${programs[@]}" | sed -n 's/^shlibs:Depends=//p')
depends="$libraries, libqt6svg6, gnuplot-nox | gnuplot, fonts-liberation"

(cd "$stage" && find usr -type f -exec md5sum {} + | sort -k 2) >"$stage/DEBIAN/md5sums"
installed_size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@ARCHITECTURE@/$architecture/" \
    -e "s/@INSTALLED_SIZE@/$installed_size/" -e "s/@DEPENDS@/$depends/" \
    "$packaging/control" >"$stage/DEBIAN/control"

mkdir -p "$out"
deb="$(cd "$out" && pwd)/molbox_${version}_${architecture}.deb"
dpkg-deb --root-owner-group --build "$stage" "$deb" >/dev/null
echo "$deb"
