#!/usr/bin/env bash
# A window closed by SIGTERM or SIGINT exits 0 with nothing reported, also under the
# sanitizers. Needs an X server to open the window on: skipped (77) without Xvfb.
set -u
set -m  # background jobs keep SIGINT, as when started from a terminal
exe=$1
command -v Xvfb >/dev/null || { echo "no Xvfb: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
display=:$(head -n1 "$tmp/display")
# The leak check of clang 14's runtime now and then takes a dynamic TLS block of the GL
# driver's threads for glibc 2.19's layout and crashes scanning a range that is not there
# ("Tracer caught signal 11" in ScanRangeForPointers); how often depends on the heap's layout.
# Not following __tls_get_addr avoids it; the driver's own blocks are suppressed anyway.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"
status=0
for signal in TERM INT; do
  DISPLAY=$display "$exe" --at 2020-04-15T03:00:00Z 2>"$tmp/err" &
  app=$!
  sleep 3
  kill -"$signal" "$app"
  (sleep 20 && kill -KILL "$app" 2>/dev/null) &
  guard=$!
  wait "$app"
  rc=$?
  kill -- -"$guard" 2>/dev/null
  if [ "$rc" -ne 0 ] || grep -qE "ERROR|runtime error|leak" "$tmp/err"; then
    echo "SIG$signal: exit $rc"
    cat "$tmp/err"
    status=1
  fi
done
exit $status
