#!/usr/bin/env bash
# Runs wayland_weston_check.py on a private D-Bus session, where it starts
# weston (a window of the X server: CTest runs this under
# run-under-xvfb.sh), the accessibility bus and the program.
#   run-wayland-weston.sh ZAVEVU
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] || { echo "usage: run-wayland-weston.sh ZAVEVU"; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "no X server (run it under run-under-xvfb.sh)"; exit 1; }
command -v weston >/dev/null || { echo "missing weston (scripts/deps.sh test installs it)"; exit 1; }
command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session (scripts/deps.sh test installs dbus-x11)"; exit 1; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "missing at-spi-bus-launcher (scripts/deps.sh test installs at-spi2-core)"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing pyatspi (scripts/deps.sh test installs python3-pyatspi)"; exit 1; }
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
  || { echo "missing Qt's Wayland platform (scripts/deps.sh test installs qt6-wayland)"; exit 1; }
# Nothing of the desktop this runs from.
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
exec dbus-run-session -- /usr/bin/python3 "$here/wayland_weston_check.py" "$1"
