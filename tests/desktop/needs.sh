# What the desktop checks need, each named with the package that brings it;
# sourced by the run-*.sh scripts. A missing one ends the run with status 1,
# saying what to install.
need_x_server() {
  [ -n "${DISPLAY:-}" ] || { echo "no X server (run it under run-under-xvfb.sh)"; exit 1; }
}
need_command() {
  command -v "$1" >/dev/null || { echo "missing $1 (scripts/deps.sh test installs $2)"; exit 1; }
}
# A private D-Bus session with its own accessibility bus, and Python's
# AT-SPI client.
need_reader_bus() {
  need_command dbus-run-session dbus-x11
  [ -x /usr/libexec/at-spi-bus-launcher ] \
    || { echo "missing at-spi-bus-launcher (scripts/deps.sh test installs at-spi2-core)"; exit 1; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
    || { echo "missing pyatspi (scripts/deps.sh test installs python3-pyatspi)"; exit 1; }
}
need_qt_wayland() {
  ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
    || { echo "missing Qt's Wayland platform (scripts/deps.sh test installs qt6-wayland)"; exit 1; }
}
