#!/usr/bin/env bash
# Runs a command on a private X server with a real window manager, so that
# window moves, frames, title bars and stacking behave as on a desktop.
#   run-under-xvfb.sh [--wm openbox|kwin] [--two-screens] COMMAND [ARGS...]
# openbox unless told otherwise; KWin (kwin_x11) runs without compositing,
# which changes nothing of how it manages windows. With --two-screens the
# server is two 1920x1200 monitors side by side (RandR monitors on one
# output), for QT_SCREEN_SCALE_FACTORS to give each its own ratio.
set -euo pipefail
wm=openbox
screen=1280x1024
monitors=()
while [ $# -gt 0 ]; do
  case "$1" in
    --wm) wm=$2; shift 2 ;;
    --two-screens)
      screen=3840x1200
      monitors=("L 1920/508x1200/318+0+0 screen" "R 1920/508x1200/318+1920+0 none")
      shift ;;
    *) break ;;
  esac
done
case "$wm" in
  openbox) wm_command=(openbox --sm-disable) ;;
  kwin) wm_command=(kwin_x11 --replace) ;;
  *) echo "unknown window manager $wm"; exit 2 ;;
esac
needed=(Xvfb "${wm_command[0]}" xdotool xprop xmessage)
[ ${#monitors[@]} -eq 0 ] || needed+=(xrandr)
for cmd in "${needed[@]}"; do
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

# The monitors asked for, set once the window manager holds the server: a
# server that its last client leaves resets, and forgets them.
set_monitors() {
  local monitor
  [ ${#monitors[@]} -eq 0 ] && return 0
  for monitor in "${monitors[@]}"; do
    # shellcheck disable=SC2086 # name, geometry and output, as xrandr takes them
    xrandr --setmonitor $monitor >/dev/null
  done
  [ "$(xrandr --listmonitors | head -n 1)" = "Monitors: ${#monitors[@]}" ] && return 0
  echo "xrandr did not set the monitors:"; xrandr --listmonitors; stop_desktop; return 1
}

# An X server and the window manager on it, ready; false (and nothing left
# running) if either did not start.
start_desktop() {
  rm -f "$workdir/display"
  # The server picks a free display itself and writes its number once it
  # takes connections: no race with another run choosing the same number.
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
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
    [ -n "$ready" ] && set_monitors && return 0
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
