#!/bin/sh
# translations_complete.sh LUPDATE TS SOURCE...: runs lupdate over the sources
# into a copy of the translation file TS. Fails when the copy holds a text
# without its translation (new or unfinished) or one the sources no longer
# have, or differs from TS in any other way (TS is then out of date: the
# build target update_translations brings it up to date).
set -eu
lupdate=$1
ts=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy="$work/$(basename "$ts")"
cp "$ts" "$copy"
"$lupdate" -no-obsolete -locations none "$@" -ts "$copy"
if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copy"; then
  echo "FAIL: texts without their translation in $ts (above)"
  exit 1
fi
if ! diff -u "$ts" "$copy"; then
  echo "FAIL: $ts is not up to date with the sources"
  exit 1
fi
echo "every text translated"
