#!/usr/bin/env bash
# Runs wayland_kwin_check.py on a private D-Bus session, where it starts KWin
# headless, the accessibility bus and the program.
#   run-wayland-kwin.sh ZAVEVU KWIN_FAKE_INPUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 2 ] || { echo "usage: run-wayland-kwin.sh ZAVEVU KWIN_FAKE_INPUT"; exit 2; }
. "$here/needs.sh"
need_command kwin_wayland kwin-wayland
need_reader_bus
need_qt_wayland
# Nothing of the desktop this runs from.
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
exec dbus-run-session -- /usr/bin/python3 "$here/wayland_kwin_check.py" "$1" "$2"
