# Sourced by the Windows scripts (test-windows.sh, package-windows.sh).
#
# windows_cache_or_exit: reads the dependency cache's list (windows-deps.env)
# into the environment; without it, says in one line how to build it and
# leaves the calling script with status $1.
# windows_build DIR TESTS TARGET...: configures DIR as a cross build for
# Windows with the cache (the preset "windows" of CMakePresets.json; the
# tests when TESTS is ON) and builds the targets named, or everything, the
# launcher with them (qtbase is in the cache).

windows_cache_or_exit() {
  local env_file="${XDG_CACHE_HOME:-$HOME/.cache}/molbox-windows/windows-deps.env"
  if [ ! -f "$env_file" ]; then
    echo "Windows stage skipped: no Windows dependency cache ($env_file); build it once with: bash scripts/windows-deps.sh"
    exit "$1"
  fi
  # Exported: the preset "windows" of CMakePresets.json reads them.
  set -a
  . "$env_file"
  set +a
}

windows_build() {
  local dir=$1 tests=$2 root
  shift 2
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  cmake -S "$root" --preset windows -B "$dir" -DMOLBOX_BUILD_TESTS="$tests" >/dev/null
  cmake --build "$dir" --parallel "${MOLBOX_JOBS:-$(nproc)}" ${1:+--target "$@"}
}
