#!/usr/bin/env bash
# Runs atspi_check.py against the program on a private D-Bus session, so that
# its accessibility bus and registry are its own. Needs an X server: CTest
# runs it under run-under-xvfb.sh.
#   run-atspi.sh ZAVEVU
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] || { echo "usage: run-atspi.sh ZAVEVU"; exit 2; }
. "$here/needs.sh"
need_x_server
need_reader_bus
# Nothing of the desktop this runs from: no other accessibility bus.
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
exec dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$1"
