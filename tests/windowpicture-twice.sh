#!/bin/sh
# The main window's build-time pictures are the same file each time they are
# drawn, and a picture already as drawn is left untouched, so that nothing
# built from it is built again.
#   windowpicture-twice.sh WINDOWPICTURE SCRATCH
set -eu
tool=$1 dir=$2
mkdir -p "$dir"
for ratio in 1 1.25; do
  rm -f "$dir/a" "$dir/b"
  QT_QPA_PLATFORM=offscreen "$tool" "$dir/a" $ratio
  QT_QPA_PLATFORM=offscreen "$tool" "$dir/b" $ratio
  cmp "$dir/a" "$dir/b" || { echo "two drawings at ${ratio}x differ"; exit 1; }
  touch -d 2000-01-01 "$dir/a"
  QT_QPA_PLATFORM=offscreen "$tool" "$dir/a" $ratio
  [ "$(stat -c %Y "$dir/a")" = "$(date -d 2000-01-01 +%s)" ] || { echo "an unchanged picture at ${ratio}x was written again"; exit 1; }
done
