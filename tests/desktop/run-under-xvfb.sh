#!/usr/bin/env bash
# Runs a command on a private X server with a real window manager (openbox),
# so that window moves, frames and title bars behave as on a desktop.
#   run-under-xvfb.sh COMMAND [ARGS...]
set -euo pipefail
for cmd in Xvfb openbox xdotool; do
  command -v "$cmd" >/dev/null || { echo "missing $cmd (scripts/deps.sh test installs it)"; exit 1; }
done
workdir=$(mktemp -d)
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT
# The server picks a free display itself and writes its number once it
# takes connections: no race with another run choosing the same number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
x_pid=$!
for _ in $(seq 600); do
  [ -s "$workdir/display" ] && break
  kill -0 "$x_pid" 2>/dev/null || break
  sleep 0.05
done
[ -s "$workdir/display" ] || { echo "Xvfb did not start:"; cat "$workdir/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$workdir/display")"
HOME="$workdir" openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 400); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
# openbox announces itself before it has finished starting; give it a moment.
sleep 1
kill -0 "$wm_pid" 2>/dev/null || { echo "openbox did not start:"; cat "$workdir/openbox.log"; exit 1; }
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
  # What the window manager said, for a failure that comes from it.
  echo "--- openbox on $DISPLAY ($(kill -0 "$wm_pid" 2>/dev/null && echo running || echo gone)):"
  cat "$workdir/openbox.log"
fi
exit "$status"
