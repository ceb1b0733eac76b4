#!/usr/bin/env bash
# Installs the Debian packages that zavevu needs, only those that are missing.
#   scripts/deps.sh build   compiler, CMake, Ninja, Qt 6 Widgets and SVG, fontconfig, fonts
#   scripts/deps.sh test    the above plus LLVM's linker (for the tests), Xvfb
#                           (with xrandr for two screens), openbox, KWin,
#                           xdotool, wmctrl, xclip, strace,
#                           lintian, appstream and man-db for the .deb, and the
#                           accessibility bus and Python's AT-SPI client; KWin's
#                           Wayland compositor (with Mesa's software GL), Qt's
#                           Wayland platform, and what builds the test's input
#                           client (pkg-config, libwayland-dev with
#                           wayland-scanner, KWin's protocol files); weston; the
#                           Orca screen reader
set -euo pipefail
want=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev libfontconfig-dev fonts-liberation2
      fonts-dejavu-core)
if [ "${1:-build}" = test ]; then
  want+=(lld xvfb x11-xserver-utils openbox xdotool x11-utils wmctrl strace dpkg-dev file desktop-file-utils
         lintian appstream man-db python3-pyatspi dbus-x11 at-spi2-core kwin-x11 kwin-style-breeze xclip
         kwin-wayland libgl1-mesa-dri qt6-wayland pkg-config libwayland-dev plasma-wayland-protocols weston orca)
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
