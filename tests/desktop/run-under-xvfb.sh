#!/usr/bin/env bash
# Runs a command on a private X server with a real window manager, so that
# window moves, frames, title bars and stacking behave as on a desktop.
#   run-under-xvfb.sh [--wm openbox|kwin] COMMAND [ARGS...]
# openbox unless told otherwise; KWin (kwin_x11) runs without compositing,
# which changes nothing of how it manages windows.
set -euo pipefail
wm=openbox
if [ "${1:-}" = --wm ]; then
  wm=$2
  shift 2
fi
case "$wm" in
  openbox) wm_command=(openbox --sm-disable) ;;
  kwin) wm_command=(kwin_x11 --replace) ;;
  *) echo "unknown window manager $wm"; exit 2 ;;
esac
for cmd in Xvfb "${wm_command[0]}" xdotool xprop xmessage; do
  command -v "$cmd" >/dev/null || { echo "missing $cmd (scripts/deps.sh test installs it)"; exit 1; }
done
workdir=$(mktemp -d)
cleanup() {
  stop_desktop
  rm -rf "$workdir"
}
trap cleanup EXIT
stop_desktop() {
  [ -n "${probe_pid:-}" ] && kill "$probe_pid" 2>/dev/null || true
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  probe_pid= wm_pid= x_pid=
}

# An X server and the window manager on it, ready; false (and nothing left
# running) if either did not start.
start_desktop() {
  rm -f "$workdir/display"
  # The server picks a free display itself and writes its number once it
  # takes connections: no race with another run choosing the same number.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
  x_pid=$!
  for _ in $(seq 600); do
    [ -s "$workdir/display" ] && break
    kill -0 "$x_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$workdir/display" ]; then
    echo "Xvfb did not start:"; cat "$workdir/xvfb.log"; stop_desktop; return 1
  fi
  export DISPLAY=":$(head -n 1 "$workdir/display")"
  HOME="$workdir" XDG_RUNTIME_DIR="$workdir/runtime" KWIN_COMPOSE=N "${wm_command[@]}" >"$workdir/wm.log" 2>&1 &
  wm_pid=$!
  # Ready once it frames a window: a window manager announces itself before
  # it has finished starting, and a window mapped before then may be placed
  # or stacked as no desktop would, or never framed at all. A probe window
  # that is not framed soon is mapped anew.
  for _ in $(seq 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.05
  done
  local ready= attempt probe
  for attempt in $(seq 10); do
    kill -0 "$wm_pid" 2>/dev/null || break
    xmessage -name zavevu-wm-probe "probe" >/dev/null 2>&1 &
    probe_pid=$!
    for _ in $(seq 30); do
      # The probe's top-level window among those named for it.
      for probe in $(xdotool search --classname zavevu-wm-probe 2>/dev/null || true); do
        xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && ready=1
      done
      [ -n "$ready" ] && break
      sleep 0.1
    done
    kill "$probe_pid" 2>/dev/null || true
    wait "$probe_pid" 2>/dev/null || true
    probe_pid=
    [ -n "$ready" ] && return 0
  done
  echo "$wm did not start on $DISPLAY ($(kill -0 "$wm_pid" 2>/dev/null && echo running || echo gone), $attempt probes):"
  cat "$workdir/wm.log"
  stop_desktop
  return 1
}

mkdir -m 700 "$workdir/runtime"
# A server or window manager that fails to start is started again, twice at
# most, before the run is given up.
started=
for _ in 1 2 3; do
  if start_desktop; then
    started=1
    break
  fi
done
[ -n "$started" ] || exit 1
export QT_QPA_PLATFORM=xcb ZAVEVU_WINDOW_MANAGER="$wm"
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
  # What the window manager said, for a failure that comes from it.
  echo "--- $wm on $DISPLAY ($(kill -0 "$wm_pid" 2>/dev/null && echo running || echo gone)):"
  cat "$workdir/wm.log"
fi
exit "$status"
