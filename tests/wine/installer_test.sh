#!/usr/bin/env bash
# Molbox as a school's IT staff deploy it, under Wine: the Windows Installer
# package installed silently for every user of a machine, by two ordinary
# accounts (not root, so that file permissions hold), each in a Wine prefix
# of their own (a machine of their own to Wine).
#
# - The first installs the previous version, the installed folder is made
#   read-only to them, the Start-menu entry starts the launcher, the launcher
#   the decay demonstration, whose files arrive in their %LOCALAPPDATA%\Molbox
#   (WineEndToEndTest's WineInstalled test). The current version then
#   replaces the previous one and keeps that folder.
# - The second installs the current version and runs the same in English,
#   in their own folder; the first's folder is not touched.
# - Uninstalling leaves no file under Program Files, no Start-menu entry and
#   no entry in "Apps and features"; the users' folders stay theirs.
#
# Every step is shown with its exit status.
#
#   tests/wine/installer_test.sh WINDOWS-BUILD HOST-BUILD WINE-TEMPLATE
# with WINDOWS-BUILD built (its install is the package's stage), the display in
# DISPLAY, and run as root (it makes the two accounts when they are missing).
set -euo pipefail
exec </dev/null
windows_build=$1 host_build=$2 template=$3
if [ "$(id -u)" -ne 0 ]; then
  echo "installer test: needs root, to make the two accounts and install as them" >&2
  exit 1
fi
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/scripts/lib/windows-msi.sh"

work="$windows_build/installer"
pupils=(molbox-pupil1 molbox-pupil2)
languages=(ru en)
version=$(sed -n 's/^project(Molbox VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
previous=0.9.0
failures=0

say() { echo "== installer: $*"; }
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# step NAME EXPECTED-STATUS COMMAND...: runs a step, shows its status.
step() {
  local name=$1 expected=$2 status=0
  shift 2
  "$@" >>"$work/steps.log" 2>&1 || status=$?
  printf '%-58s exit %s\n' "$name" "$status"
  [ "$status" -eq "$expected" ] || fail "$name: exit $status, expected $expected (log: $work/steps.log)"
}

prefix_of() { echo "$work/prefix-$1"; }
home_of() { echo "$work/home-$1"; }

# As the pupil, in their prefix.
as_pupil() {
  local pupil=$1
  shift
  runuser -u "$pupil" -- env HOME="$(home_of "$pupil")" WINEPREFIX="$(prefix_of "$pupil")" WINEARCH=win64 \
    WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d" "$@"
}

msiexec_as() {
  local pupil=$1
  shift
  as_pupil "$pupil" timeout 300 wine msiexec "$@"
  local status=$?
  as_pupil "$pupil" timeout 60 wineserver -w || true
  return $status
}

installed_of() { echo "$(prefix_of "$1")/drive_c/Program Files/Molbox"; }
# The Start-menu entry. Windows puts a per-machine package's entry among all
# users' programs (ProgramData); Wine's Windows Installer puts it among the
# programs of the account that installs it. Either counts; both are checked.
entry_places() {
  echo "$(prefix_of "$1")/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Molbox.lnk"
  echo "$(prefix_of "$1")/drive_c/users/$1/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Molbox.lnk"
}
entry_of() {
  local place
  while IFS= read -r place; do
    [ -f "$place" ] && { echo "$place"; return 0; }
  done < <(entry_places "$1")
  return 1
}
user_folder_of() { echo "$(prefix_of "$1")/drive_c/users/$1/AppData/Local/Molbox"; }

# The versions "Apps and features" lists for Molbox in the pupil's prefix.
listed_versions() {
  as_pupil "$1" timeout 60 wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | awk '/DisplayName/ && /Molbox/ { name = 1 } /^HKEY/ { name = 0 } name && /DisplayVersion/ { print $NF }'
}

run_demonstration() {
  local pupil=$1 language=$2
  MOLBOX_WINE_PUPIL=$pupil MOLBOX_WINE_PUPIL_PREFIX="$(prefix_of "$pupil")" MOLBOX_WINE_PUPIL_LANGUAGE=$language \
    MOLBOX_WINE_PUPIL_HOME="$(home_of "$pupil")" MOLBOX_WINE_PUPIL_ENTRY="$(entry_of "$pupil")" \
    timeout 600 "$host_build/tests/wine/WineEndToEndTest" --gtest_filter='WineInstalled.*' --gtest_brief=1
}

say "packages: $previous (previous) and $version (current), from $windows_build"
rm -rf "$work"
mkdir -p "$work"
stage="$work/stage"
# Laid out anew: the other Windows tests run the programs in runtime/.
cmake --install "$windows_build" --prefix "$stage" --strip >/dev/null
# gnuplot, as a school installs it beside Molbox (a stand-in built for Windows).
mkdir -p "$stage/src/animation_part/gnuplot/bin"
cp "$windows_build/tests/windows/plot_stand_in.exe" "$stage/src/animation_part/gnuplot/bin/gnuplot.exe"
make_msi "$stage" "$previous" "$work/molbox_${previous}_windows_x64.msi" 2>>"$work/steps.log"
make_msi "$stage" "$version" "$work/molbox_${version}_windows_x64.msi" 2>>"$work/steps.log"
ls -l "$work"/*.msi | awk '{ print $5, $NF }'
old_msi='Z:'$(echo "$work/molbox_${previous}_windows_x64.msi" | tr / '\\')
new_msi='Z:'$(echo "$work/molbox_${version}_windows_x64.msi" | tr / '\\')

say "two ordinary accounts, each with a Wine prefix of their own"
for pupil in "${pupils[@]}"; do
  id "$pupil" >/dev/null 2>&1 || useradd --system --shell /usr/sbin/nologin --no-create-home "$pupil"
  mkdir -p "$(home_of "$pupil")"
  cp -a "$template" "$(prefix_of "$pupil")"
  # Debian's Wine keeps the name of its server's folder there, root's in a
  # template made before it was left out: the account makes its own.
  rm -f "$(prefix_of "$pupil")/wineserver"
  chown -R "$pupil:" "$(home_of "$pupil")" "$(prefix_of "$pupil")"
done
# The accounts reach the packages and the test's folders.
chmod a+rx "$work"
chmod a+r "$work"/*.msi

pupil=${pupils[0]}
say "$pupil: the previous version installed, the folder read-only, a demonstration"
step "$pupil: msiexec /i molbox_$previous.msi /qn" 0 msiexec_as "$pupil" /i "$old_msi" /qn
[ -f "$(installed_of "$pupil")/Molbox.exe" ] || fail "no Molbox.exe in Program Files\\Molbox"
entry_of "$pupil" >/dev/null || fail "no Start-menu entry"
[ "$(listed_versions "$pupil")" = "$previous" ] || fail "Apps and features lists: $(listed_versions "$pupil" | tr '\n' ' ')"
chmod -R a-w "$(installed_of "$pupil")"
step "$pupil: the launcher from the Start menu, decay (ru)" 0 run_demonstration "$pupil" ru
records="$(user_folder_of "$pupil")/src/animation_part/statistics.dat"
[ -s "$records" ] || fail "no records in $pupil's folder"
cp "$records" "$work/records-before-upgrade"

say "$pupil: the current version replaces it"
chmod -R u+w "$(installed_of "$pupil")"
step "$pupil: msiexec /i molbox_$version.msi /qn (upgrade)" 0 msiexec_as "$pupil" /i "$new_msi" /qn
[ "$(listed_versions "$pupil")" = "$version" ] || fail "after the upgrade Apps and features lists: $(listed_versions "$pupil" | tr '\n' ' ')"
cmp -s "$records" "$work/records-before-upgrade" || fail "the upgrade changed $pupil's records"

pupil2=${pupils[1]}
say "$pupil2: the current version, a demonstration in English, a folder of their own"
step "$pupil2: msiexec /i molbox_$version.msi /qn" 0 msiexec_as "$pupil2" /i "$new_msi" /qn
chmod -R a-w "$(installed_of "$pupil2")"
step "$pupil2: the launcher from the Start menu, decay (en)" 0 run_demonstration "$pupil2" en
[ -s "$(user_folder_of "$pupil2")/src/animation_part/statistics.dat" ] || fail "no records in $pupil2's folder"
cmp -s "$records" "$work/records-before-upgrade" || fail "$pupil2's run changed $pupil's records"

say "uninstall"
for pupil in "${pupils[@]}"; do
  chmod -R u+w "$(installed_of "$pupil")"
  step "$pupil: msiexec /x molbox_$version.msi /qn" 0 msiexec_as "$pupil" /x "$new_msi" /qn
  left=$(find "$(installed_of "$pupil")" 2>/dev/null | head -5 || true)  # nothing: no folder
  [ -z "$left" ] || fail "left under Program Files: $left"
  ! entry_of "$pupil" >/dev/null || fail "the Start-menu entry is left: $(entry_of "$pupil")"
  [ -z "$(listed_versions "$pupil")" ] || fail "Apps and features still lists Molbox"
  [ -s "$(user_folder_of "$pupil")/src/animation_part/statistics.dat" ] || fail "the uninstall took $pupil's records"
done

if [ "$failures" -gt 0 ]; then
  echo "installer test: $failures failures"
  exit 1
fi
echo "installer test: passed"
