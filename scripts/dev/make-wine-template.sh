#!/usr/bin/env bash
# Makes the Wine prefix that the Windows stage of the tests copies for each
# run (scripts/test-windows.sh), from nothing, TIMES times in a row (3 unless
# given), each time on a virtual display of its own started for it, as the
# stage's first run on a new machine makes it. Says how each went and how
# long it took, and fails if any did not end well. The last one made
# replaces the machine's template.
#
#   bash scripts/dev/make-wine-template.sh [TIMES]
set -euo pipefail
exec </dev/null  # Wine reads no terminal (see scripts/test-windows.sh)
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/scripts/lib/virtual-display.sh"
. "$root/scripts/lib/wine-prefix.sh"
times=${1:-3}
command -v wine >/dev/null || { echo "make-wine-template: Wine is missing; install it with: bash scripts/windows-deps.sh" >&2; exit 1; }
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
template=$(wine_prefix_template)
failed=0
for run in $(seq "$times"); do
  start_virtual_display 1920x1080
  rm -rf "$template"
  started=$SECONDS
  if DISPLAY="$virtual_display" make_wine_template "$template"; then
    result=made
  else
    result=FAILED
    failed=1
  fi
  stop_virtual_display
  echo "Wine prefix $run of $times: $result in $((SECONDS - started)) s ($template)"
done
exit "$failed"
