#!/usr/bin/env bash
# Installs the Debian packages that zavevu needs, only those that are missing.
#   scripts/deps.sh build   compiler, CMake, Qt 6 Widgets and SVG, fontconfig, fonts
#   scripts/deps.sh test    the above plus Xvfb, openbox, xdotool, wmctrl, strace,
#                           lintian, appstream and man-db for the .deb, the
#                           accessibility bus and Python's AT-SPI client, and
#                           the Orca screen reader
set -euo pipefail
want=(g++ cmake make qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev libfontconfig-dev fonts-liberation2
      fonts-dejavu-core)
if [ "${1:-build}" = test ]; then
  want+=(xvfb openbox xdotool x11-utils wmctrl strace dpkg-dev file desktop-file-utils
         lintian appstream man-db python3-pyatspi dbus-x11 at-spi2-core orca)
fi
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "zavevu: installing missing Debian packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
