#!/usr/bin/env bash
# Takes the README's screenshots on a private X server with openbox:
# docs/main-window.png and docs/bracket-with-sheet.png.
#   tools/screenshots.sh BUILD_DIR     (needs ImageMagick's import)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
exec tests/desktop/run-under-xvfb.sh bash -c '
  set -e
  "'"$build"'/zavevu" & pid=$!
  sleep 2.5
  import -window root -crop 579x399+123+85 docs/main-window.png
  xdotool mousemove 160 362 click 1; sleep 2            # the flag of 1986
  wid=$(xdotool search --name "MEXICO - 1986" | head -1)
  xdotool windowmove --sync "$wid" 40 60; sleep 0.8
  xdotool mousemove 588 240 click 1; sleep 2            # the final'"'"'s ball
  sid=$(xdotool search --name "ZAVEVU MEXICO 1986" | head -1)
  xdotool windowmove --sync "$sid" 400 330; sleep 0.8
  import -window root -crop 780x540+30+30 docs/bracket-with-sheet.png
  kill $pid'
