#!/bin/sh
# Writes the manual page from the program's own --help and --version, so the
# page can never tell a different story from the help; around the help it
# adds what a manual page has and the help lacks: name, files, author.
#   manpage.sh PROGRAM SUMMARY AUTHOR CHANGELOG OUT
# The date is the one of the latest release in CHANGELOG, so the page comes
# out the same on every build of a release.
set -eu
program=$1 summary=$2 author=$3 changelog=$4 out=$5
name=$(basename "$program")

# The help needs no window, but Qt still wants a platform to start on.
export QT_QPA_PLATFORM=offscreen
help=$("$program" --help)
version=$("$program" --version | head -n 1)
released=$(sed -n 's/^ -- .*>  //p' "$changelog" | head -n 1)
date=$(date -u -d "$released" +%Y-%m-%d)
# A manual page's one-line description starts in lower case: "ls - list ...".
what=$(printf '%s\n' "$summary" | sed 's/^./\L&/')

{
  printf '%s\n' \
    '.\" -*- coding: UTF-8 -*-' \
    ".\\\" Made from \"$name --help\" by packaging/manpage.sh; change the help, not this page." \
    ".TH $(printf '%s' "$name" | tr '[:lower:]' '[:upper:]') 1 $date \"$version\" \"Órdenes del usuario\"" \
    '.nh' \
    '.SH NOMBRE' \
    "$name \\- $what"
  printf '%s\n' "$help" | awk -f "$(dirname "$0")/manpage.awk"
  printf '%s\n' \
    '.SH ARCHIVOS' \
    "Ninguno: $name no lee ni escribe archivos. Las fichas, los cuadros y las" \
    'imágenes van dentro del programa.' \
    '.SH AUTOR' \
    "$author."
} > "$out"
