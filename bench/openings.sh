#!/usr/bin/env bash
# Runs bench_zavevu offscreen (Release) and prints, per measured row, the
# number of timed runs, the median, the 99th percentile (nearest rank) and the
# largest, in milliseconds, with the targets of the openings: under 8 ms median
# and 16 ms at the 99th percentile; all 270 sheets composed in under 1 ms; a
# letter typed into the search window to its list painted in under 4 ms
# median and 16 ms at the 99th percentile; the search index made the first
# time in a fresh process in at most 20 ms (the searchIndexFirst row of the
# first openings).
#   bench/openings.sh [BUILD_DIR [RUNS [FRESH]]]   defaults: build-bench, 100, 20
# Last, not timed: the resident memory once the program has settled after
# start-up, and once every window has been opened and closed (idleMemory).
# RUNS    timed runs of every row in one process (Qt Test's -median RUNS; Qt
#         adds one run of its own, which is counted too)
# FRESH   fresh processes per first-in-process row: the first opening of each
#         kind after start-up, the program having been idle for 150 ms (about
#         the quickest a person reacts to a window appearing), at 1x and at 2x
#         (QT_SCALE_FACTOR=2); then again with the click made the moment the
#         main window has shown, before the program has done any idle work:
#         no person clicks that fast, so that row is reported, not judged.
#         Each window opened is also opened bare (a plain Qt window of its
#         size and kind, black) in fresh processes: the floor under its first
#         opening on this machine, reported
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build-bench}
runs=${2:-100}
fresh=${3:-20}
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target bench_zavevu >/dev/null
bench=$build/bench/bench_zavevu
samples=$(mktemp -d)
trap 'rm -rf "$samples"' EXIT
export QT_QPA_PLATFORM=offscreen

run() { ZAVEVU_BENCH_SAMPLES=$1 "$bench" "${@:2}" >"$1.log" 2>&1 || { cat "$1.log"; exit 1; }; }

load_before=$(cut -d' ' -f1 /proc/loadavg)
openings=(flagToBracket flagRefillsBracket ballToSheet ballRefillsSheet firstRoundButton
          trophyToSummary buttonToLaterHosts globeToMenu menuToHistory menuRefillsHistory lensToSearch)
run "$samples/openings.tsv" -median "$runs" "${openings[@]}"
run "$samples/search.tsv" -median "$runs" searchIndexAgain searchQuery searchTyping
run "$samples/sheets.tsv" composeAllSheets
run "$samples/pictures.tsv" -median 10 renderPicture

# The first opening of each kind in a fresh process, after start-up.
firsts=(flagToBracket:1930 flagToBracket:1986 ballToSheet:1986 firstRoundButton:1986
        trophyToSummary buttonToLaterHosts globeToMenu menuToHistory:Label1 lensToSearch searchIndexFirst)
# The same windows bare: the floor under each first opening.
bares=(bareWindow:frmFinales bareWindow:frmPartido bareWindow:frmMundial bareWindow:frmFIFA
       bareWindow:frmSedes bareWindow:frmTorneos bareWindow:frmLigas bareWindow:frmBuscar)
first_openings() {
  local out=$1 row rows=("${firsts[@]}")
  [ "${2:-}" = with-floor ] && rows+=("${bares[@]}")
  : >"$out"
  for row in "${rows[@]}"; do
    for _ in $(seq "$fresh"); do
      run "$samples/one.tsv" "$row"
      # Qt Test runs a benchmark once more than asked: keep the first run only.
      head -n 1 "$samples/one.tsv" >>"$out"
      rm -f "$samples/one.tsv"
    done
  done
}
ZAVEVU_BENCH_IDLE_MS=150 first_openings "$samples/first.tsv" with-floor
ZAVEVU_BENCH_IDLE_MS=150 QT_SCALE_FACTOR=2 first_openings "$samples/first-2x.tsv" with-floor
ZAVEVU_BENCH_AT_ONCE=1 first_openings "$samples/first-at-once.tsv"
load_after=$(cut -d' ' -f1 /proc/loadavg)

# Per row: runs, median, 99th percentile, largest (ms) and the verdict.
summarise() {
  local limit_median=$1 limit_p99=$2
  sort -t$'\t' -k1,2 -k3,3n | awk -F'\t' -v lm="$limit_median" -v lp="$limit_p99" '
    function flush() {
      if (n == 0) return
      med = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
      r = int(0.99 * n); if (r < 0.99 * n) r++; p99 = v[r]
      verdict = (lm == "" ? "" : (med / 1e6 < lm && p99 / 1e6 < lp ? "ok" : "MISSED"))
      printf "%-40s %5d %9.3f %9.3f %9.3f  %s\n", key, n, med / 1e6, p99 / 1e6, v[n] / 1e6, verdict
      n = 0
    }
    { k = $1 " " $2; if (k != key) { flush(); key = k } v[++n] = $3 }
    END { flush() }'
}

header() { printf '%-40s %5s %9s %9s %9s\n' "$1" runs median p99 max; }
echo "bench_zavevu offscreen, milliseconds; load $load_before before, $load_after after"
echo
header "opening (click to painted frame)"
summarise 8 16 <"$samples/openings.tsv"
echo
header "first opening, 150 ms after start-up (fresh processes)"
grep -v '^searchIndexFirst\|^bareWindow' "$samples/first.tsv" | summarise 8 16
echo
header "first opening, 150 ms after start-up, at 2x (fresh processes)"
grep -v '^searchIndexFirst\|^bareWindow' "$samples/first-2x.tsv" | summarise 8 16
echo
header "the floor: a bare Qt window of the same size and kind (reported)"
grep '^bareWindow' "$samples/first.tsv" | summarise "" ""
echo
header "the floor at 2x (reported)"
grep '^bareWindow' "$samples/first-2x.tsv" | summarise "" ""
echo
header "search index made the first time (fresh processes)"
grep '^searchIndexFirst' "$samples/first.tsv" | summarise 20 1000
echo
header "first opening, clicked as the main window shows (reported)"
grep -v '^searchIndexFirst' "$samples/first-at-once.tsv" | summarise "" ""
echo
header "search: a letter typed to the list painted"
grep '^searchTyping' "$samples/search.tsv" | summarise 4 16
echo
header "search: the index's answer alone; the index made again"
grep -v '^searchTyping' "$samples/search.tsv" | summarise "" ""
echo
header "all 270 sheets composed (one pass)"
summarise 1 1000 <"$samples/sheets.tsv"
echo
header "picture had (all posters, all mascots)"
# One line per kind of picture: "poster 1930 2x cold" counts as "poster 2x cold".
awk -F'\t' -v OFS='\t' '{split($2, w, " "); if (w[1] != "map") $2 = w[1] " " w[3] " " w[4]; print}' \
  "$samples/pictures.tsv" | summarise "" ""

echo
echo "idle memory (bench_zavevu, in a fresh process)"
QT_QPA_PLATFORM=offscreen "$bench" idleMemory 2>&1 | grep -o 'idle memory: .*' || true
