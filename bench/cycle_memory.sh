#!/usr/bin/env bash
# Opens and closes every window of the program over and over (the monkey's
# open-and-close cycle: each bracket window for the next of its editions, the
# match sheet, the first round, the summary table, the tournaments menu and
# history, and the main window by its about box) and prints the memory it
# keeps:
#  - in the normal build, the resident memory after the first cycle and after
#    the last one, and the heap malloc holds at both; the run fails when the
#    resident memory after the cycles is more than 2 MB away from that after
#    the first cycle;
#  - in the build with AddressSanitizer and LeakSanitizer, the same cycles;
#    the run fails on any report.
# Nothing here is timed.
#   bench/cycle_memory.sh [CYCLES [BUILD_DIR ASAN_BUILD_DIR]]
#   defaults: 1000, and the folders of the presets: build-test, build-asan
set -euo pipefail
cd "$(dirname "$0")/.."
cycles=${1:-1000}
build=${2:-build-test}
asan_build=${3:-build-asan}
limit_kb=2048

cmake --preset default -B "$build" >/dev/null
cmake --build "$build" -j2 --target tst_monkey >/dev/null
cmake --preset asan -B "$asan_build" >/dev/null
cmake --build "$asan_build" -j2 --target tst_monkey >/dev/null

cycle() { # TEST_BINARY
  QT_QPA_PLATFORM=offscreen ZAVEVU_MONKEY_CYCLES=$cycles "$1" openAndCloseEveryWindow 2>&1
}

echo "== $cycles cycles, normal build"
out=$(cycle "$build/tests/tst_monkey") || { echo "$out"; exit 1; }
grep -o 'cycle memory: .*' <<<"$out"
rss() { grep -o "after cycle $1: [0-9]* kB resident" <<<"$out" | grep -o '[0-9]* kB' | cut -d' ' -f1; }
first=$(rss 1)
last=$(rss "$cycles")
change=$((last - first))
echo "resident memory: $first kB after the first cycle, $last kB after cycle $cycles: ${change} kB (limit ±$limit_kb kB)"

echo "== $cycles cycles, AddressSanitizer and LeakSanitizer"
asan=$(ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       cycle "$asan_build/tests/tst_monkey") && asan_status=0 || asan_status=$?
if [ "$asan_status" -ne 0 ] || grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' <<<"$asan"; then
  echo "$asan" | grep -v 'does not support' | tail -60
  echo "sanitizers: a report (exit status $asan_status)"
  exit 1
fi
echo "sanitizers: nothing reported"

if [ "${change#-}" -gt "$limit_kb" ]; then
  echo "resident memory grew by more than 2 MB over the cycles"
  exit 1
fi
