# Sourced by the Windows scripts (package-windows.sh, test-windows.sh).
#
# make_msi STAGE VERSION MSI: makes the Windows Installer package MSI of the
# run-time folder STAGE (laid out as the zip is) with Debian's wixl: the
# files, as wixl-heat lists them, go to %ProgramFiles%\Molbox of every user
# of the machine, with the Start-menu entry and the upgrade rules of
# packaging/molbox.wxs. VERSION is the package's version (three numbers).

make_msi() {
  local stage=$1 version=$2 msi=$3 root work
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  work=$(mktemp -d)
  # Sorted, so that the same files make the same tables.
  (cd "$stage" && find . -type f | LC_ALL=C sort | sed 's|^\./||') |
    wixl-heat --prefix "" --directory-ref INSTALLDIR --component-group MolboxFiles \
              --var var.SourceDir --win64 >"$work/files.wxs"
  mkdir -p "$(dirname "$msi")"
  rm -f "$msi"
  # wixl reads the files by the names in files.wxs, relative to the stage
  # (it takes no absolute names).
  (cd "$stage" && wixl --arch x64 -D SourceDir=. -D Version="$version" -D Win64=yes \
     -D IconFile="$(realpath --relative-to="$stage" "$root/assets/launcher/molbox.ico")" \
     -o "$msi" "$root/packaging/molbox.wxs" "$work/files.wxs")
  local status=$?
  rm -rf "$work"
  return $status
}
