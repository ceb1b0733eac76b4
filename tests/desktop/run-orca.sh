#!/usr/bin/env bash
# Runs orca_walk.py against the program on a private D-Bus session, so that
# its accessibility bus, its registry and Orca are its own. Needs an X server
# with a window manager: CTest runs it under run-under-xvfb.sh.
#   run-orca.sh ZAVEVU [orca_walk.py options]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: run-orca.sh ZAVEVU [--transcript]"; exit 2; }
. "$here/needs.sh"
need_x_server
need_reader_bus
need_command orca orca
need_command xdotool xdotool
# Nothing of the desktop this runs from: no other accessibility bus.
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
exec dbus-run-session -- /usr/bin/python3 "$here/orca_walk.py" "$@"
