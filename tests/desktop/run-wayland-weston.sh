#!/usr/bin/env bash
# Runs wayland_weston_check.py on a private D-Bus session, where it starts
# weston (a window of the X server: CTest runs this under
# run-under-xvfb.sh), the accessibility bus and the program.
#   run-wayland-weston.sh ZAVEVU
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] || { echo "usage: run-wayland-weston.sh ZAVEVU"; exit 2; }
. "$here/needs.sh"
need_x_server
need_command weston weston
need_reader_bus
need_qt_wayland
# Nothing of the desktop this runs from.
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
exec dbus-run-session -- /usr/bin/python3 "$here/wayland_weston_check.py" "$1"
