#!/usr/bin/env bash
# Runs atspi_check.py against the program on a private D-Bus session, so that
# its accessibility bus and registry are its own. Needs an X server: CTest
# runs it under run-under-xvfb.sh.
#   run-atspi.sh ZAVEVU
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] || { echo "usage: run-atspi.sh ZAVEVU"; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "no X server (run it under run-under-xvfb.sh)"; exit 1; }
command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session (scripts/deps.sh test installs dbus-x11)"; exit 1; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "missing at-spi-bus-launcher (scripts/deps.sh test installs at-spi2-core)"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing pyatspi (scripts/deps.sh test installs python3-pyatspi)"; exit 1; }
# Nothing of the desktop this runs from: no other accessibility bus.
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
exec dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$1"
