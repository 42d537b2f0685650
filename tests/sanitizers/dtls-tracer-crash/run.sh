#!/bin/sh
# The smallest program we found that makes LeakSanitizer's tracer crash
# ("Tracer caught signal 11") with GCC 12's sanitizer runtime and glibc 2.36
# (Debian 12): no Qt, no threads, 1024 modules with a little thread-local
# storage each. Then the same program with intercept_tls_get_addr=0, as the
# test command runs its sanitized tests: it ends cleanly.
#   sh tests/sanitizers/dtls-tracer-crash/run.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gcc -O1 -fPIC -shared -o "$work/module.so" "$here/module.c"
i=0
while [ $i -lt 1024 ]; do cp "$work/module.so" "$work/module$i.so"; i=$((i + 1)); done
gcc -g -fsanitize=address -o "$work/main" "$here/main.c"

echo "== tracking dynamic TLS (the runtime's default)"
LSAN_OPTIONS=verbosity=1:log_threads=1 "$work/main" "$work" 1024 >"$work/out" 2>&1
status=$?
grep -E 'blocks begin|DTLS [0-9]+ at 0x0000000000|Tracer caught|fatal error' "$work/out"
echo "status $status"
echo "== intercept_tls_get_addr=0"
ASAN_OPTIONS=intercept_tls_get_addr=0 "$work/main" "$work" 1024
echo "status $?"
