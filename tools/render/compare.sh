#!/usr/bin/env bash
# Compares two folders written by `render DIR SCALE`, picture by picture:
#   tools/render/compare.sh BEFORE AFTER
# Prints every picture missing from AFTER or not the same, with the number of
# pixels that differ (ImageMagick's compare, when it is installed), and exits
# 1 if there is any. Qt writes the same pixels to the same PNG bytes, so equal
# files are equal pictures.
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BEFORE AFTER" >&2; exit 2; }
status=0
for before in "$1"/*.png; do
  name=$(basename "$before")
  after="$2/$name"
  if [ ! -f "$after" ]; then
    echo "$name: missing"; status=1; continue
  fi
  cmp -s "$before" "$after" && continue
  status=1
  if command -v compare >/dev/null; then
    pixels=$(compare -metric AE "$before" "$after" null: 2>&1)
    echo "$name: $pixels pixels differ"
  else
    echo "$name: differs"
  fi
done
for after in "$2"/*.png; do
  [ -f "$1/$(basename "$after")" ] || { echo "$(basename "$after"): new"; status=1; }
done
[ $status -eq 0 ] && echo "every picture the same"
exit $status
