#!/usr/bin/env bash
# Builds zavevu with its tests (Ninja) and runs them all: the offscreen Qt
# tests, the real-desktop tests under Xvfb with openbox and xdotool, with
# KWin, on two screens of different scales, on KWin's headless Wayland
# compositor and on weston, Orca's walk, and the .deb. Installs missing
# Debian packages first. Then: strace shows that a scripted session creates
# or writes no file, and the monkey, the about box and the text boundaries a
# screen reader asks for run again in a second build folder with
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, where any
# report fails the run. (ZAVEVU_MONKEY_SOAK=1 makes both monkey runs soak
# runs of 500,000 actions; `ctest --preset soak` runs only the soak.)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)"
cd ..

tests/nowrites.sh build-test/tests/tst_monkey build-test/zavevu

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan --output-log build-asan/monkey.log
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' build-asan/monkey.log; then
  echo "test.sh: a sanitizer report, see build-asan/monkey.log"
  exit 1
fi
