#!/usr/bin/env bash
# xprobe against the windows of an ordinary desktop (selftest/xwindows.cpp):
# it must time the titled window and not die on the ones it cannot watch.
# Runs on a private Xvfb on a display that the server picks itself.
#
#   probe-windows.sh XPROBE XWINDOWS
set -euo pipefail
probe=$1
windows=$2

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT

mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$tmp/displayfd" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
number=$(timeout 20 head -n1 "$tmp/displayfd") || { echo "Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }

title="Probe Test Window"
rc=0
DISPLAY=":$number" "$probe" start --title "$title" --settle-ms 100 --timeout-ms 10000 -- "$windows" "$title" \
    >"$tmp/out" 2>"$tmp/err" || rc=$?
cat "$tmp/out" "$tmp/err"
[ "$rc" -eq 0 ] || { echo "FAIL: the probe exited with $rc" >&2; exit 1; }
grep -Eq '^map_us=[0-9]+ paint_us=[0-9]+ cpu_us=[0-9]+ hwm_kb=[0-9]+$' "$tmp/out" ||
    { echo "FAIL: the probe printed no timing" >&2; exit 1; }
echo PASS
