#!/usr/bin/env bash
# Start-up of zavevu beside a bare Qt program (bench/bare: one frameless
# 579 x 399 window that ends after its first frame), both built in Release.
# `zavevu --startup-probe` ends right after the main window's first frame.
# The two run in turn (A B A B ...), after one warm-up run each, offscreen and
# then on Xvfb with openbox, at every common screen scale (QT_SCALE_FACTOR
# 1, 1.25, 1.5, 1.75 and 2, for both programs); the script prints per platform
# and scale the medians of wall time and peak resident memory and the ratios
# zavevu / bare.
#   bench/startup.sh [BUILD_DIR [RUNS]]     defaults: build-bench, 20
# SCALES="1 2" measures those scales only.
# ZAVEVU=/path/to/zavevu measures that build of the program instead (an
# older one, for a before-and-after table); the bare program is always built.
# Wall time is taken around the process (date +%s%N), peak memory by
# /usr/bin/time -f %M; absolute times drift with the machine's load, so read
# the ratios, and the load averages printed with them.
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
self="$src/bench/startup.sh"

# One platform: RUNS pairs, written as "which wall_ms rss_kb" lines to $out.
run_pairs() {
  local zavevu=$1 bare=$2 runs=$3 out=$4
  local rss i which cmd start end
  rss=$(mktemp)
  : >"$out"
  for i in $(seq 0 "$runs"); do
    for which in zavevu bare; do
      if [ "$which" = zavevu ]; then cmd=("$zavevu" --startup-probe); else cmd=("$bare"); fi
      start=$(date +%s%N)
      /usr/bin/time -f %M -o "$rss" "${cmd[@]}" >/dev/null 2>&1
      end=$(date +%s%N)
      # Run 0 is the warm-up: libraries and fonts into the page cache.
      [ "$i" -eq 0 ] && continue
      echo "$which $(( (end - start) / 1000 )) $(tail -n 1 "$rss")" >>"$out"
    done
  done
  rm -f "$rss"
}

median() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

report() {
  local platform=$1 file=$2 load_before=$3
  local zw bw zm bm pairs
  zw=$(awk '$1 == "zavevu" {print $2 / 1000}' "$file" | median)
  bw=$(awk '$1 == "bare" {print $2 / 1000}' "$file" | median)
  zm=$(awk '$1 == "zavevu" {print $3 / 1024}' "$file" | median)
  bm=$(awk '$1 == "bare" {print $3 / 1024}' "$file" | median)
  # The ratio pair by pair too: it holds while the machine's speed drifts.
  pairs=$(awk '$1 == "zavevu" {z = $2} $1 == "bare" {print z / $2}' "$file" | median)
  pairs_m=$(awk '$1 == "zavevu" {z = $3} $1 == "bare" {print z / $3}' "$file" | median)
  printf '%-10s | %5s | %5d | %8.1f ms | %8.1f ms | %5.2f (pairs %4.2f) | %6.1f MiB | %6.1f MiB | %5.2f (pairs %4.2f) | %s / %s\n' \
    "$platform" "${QT_SCALE_FACTOR:-1}" "$(awk '$1 == "bare"' "$file" | wc -l)" "$zw" "$bw" "$(echo "$zw $bw" | awk '{print $1 / $2}')" "$pairs" \
    "$zm" "$bm" "$(echo "$zm $bm" | awk '{print $1 / $2}')" "$pairs_m" "$load_before" "$(cut -d' ' -f1 /proc/loadavg)"
}

load() { cut -d' ' -f1 /proc/loadavg; }

scales=${SCALES:-1 1.25 1.5 1.75 2}

# Inside Xvfb (see below): measure and print one line per scale.
if [ "${1:-}" = --inner ]; then
  for scale in $scales; do
    before=$(load)
    QT_SCALE_FACTOR=$scale run_pairs "$2" "$3" "$4" "$5.xcb"
    QT_SCALE_FACTOR=$scale report "xvfb" "$5.xcb" "$before"
  done
  exit 0
fi

build=${1:-$src/build-bench}
runs=${2:-20}
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target zavevu bench_bare >/dev/null
zavevu=${ZAVEVU:-$build/zavevu}
bare=$build/bench/bench_bare
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

echo "start-up, $runs runs each in turn after one warm-up; medians; zavevu / bare"
echo "platform   | scale |  runs |   zavevu    |    bare     | wall ratio          | zavevu peak | bare peak  | memory ratio        | load before / after"
for scale in $scales; do
  before=$(load)
  QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=offscreen run_pairs "$zavevu" "$bare" "$runs" "$data/offscreen"
  QT_SCALE_FACTOR=$scale report "offscreen" "$data/offscreen" "$before"
done
SCALES=$scales "$src/tests/desktop/run-under-xvfb.sh" "$self" --inner "$zavevu" "$bare" "$runs" "$data/run" 2>/dev/null \
  | grep '^xvfb'
