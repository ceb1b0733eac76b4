#!/usr/bin/env bash
# Builds zavevu with its tests and runs them all: the offscreen Qt tests, the
# real-desktop tests under Xvfb with openbox and xdotool. Installs missing
# Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)"
