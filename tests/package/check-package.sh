#!/usr/bin/env bash
# Builds the .deb with CPack, has lintian check it as a packager would,
# unpacks it into a scratch root and starts the installed program from there:
# the package holds what a desktop needs and the program runs from where it
# is installed.
#   check-package.sh BUILD_DIR SHOWN_VERSION
# SHOWN_VERSION is what the main window shows after "Version" (CMakeLists.txt).
set -euo pipefail
build=$1
shown=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cd "$build"
cpack -G DEB -B "$root/out" >/dev/null
deb=$(ls "$root"/out/zavevu_*.deb)
dpkg-deb -f "$deb" Depends | tee "$root/depends"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || { echo "the section is not education"; exit 1; }

# Debian's own checker, at the level a packager sees by default: no error and
# no warning. Lintian only advises against running as root (CI is root).
lintian_flags=(--fail-on error,warning)
[ "$(id -u)" -ne 0 ] || lintian_flags+=(--allow-root)
lintian "${lintian_flags[@]}" "$deb"

for dep in libqt6widgets6 libqt6svg6 qt6-qpa-plugins; do
  grep -q "$dep" "$root/depends" || { echo "missing dependency $dep"; exit 1; }
done
# The program carries its faces: a font package as well would install them twice.
if grep -qE 'fonts-liberation|fonts-dejavu' "$root/depends"; then
  echo "a font package is a dependency, but the program carries its fonts"; exit 1
fi
# apt installs what a package recommends: a Wayland desktop gets the plug-in.
dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland || { echo "qt6-wayland is not recommended"; exit 1; }
dpkg-deb -x "$deb" "$root/fs"
for f in usr/bin/zavevu usr/share/applications/zavevu.desktop usr/share/metainfo/zavevu.metainfo.xml \
         usr/share/doc/zavevu/copyright usr/share/doc/zavevu/changelog.gz usr/share/man/man1/zavevu.1.gz \
         usr/share/icons/hicolor/scalable/apps/zavevu.svg usr/share/icons/hicolor/48x48/apps/zavevu.png \
         usr/share/icons/hicolor/16x16/apps/zavevu.png usr/share/icons/hicolor/256x256/apps/zavevu.png; do
  [ -s "$root/fs/$f" ] || { echo "missing $f"; exit 1; }
done
desktop="$root/fs/usr/share/applications/zavevu.desktop"
grep -q '^Categories=Education;Sports;' "$desktop"
grep -q '^Icon=zavevu$' "$desktop"
grep -q '^Name=Mundiales de Zavevu$' "$desktop"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
file "$root/fs/usr/share/icons/hicolor/48x48/apps/zavevu.png" | grep -q '48 x 48'
appstreamcli validate --no-net "$root/fs/usr/share/metainfo/zavevu.metainfo.xml"

# One release, one version and date: the package, its changelog and the
# AppStream metadata must name the same latest release.
version=$(dpkg-deb -f "$deb" Version)
zcat "$root/fs/usr/share/doc/zavevu/changelog.gz" >"$root/changelog"
[ "$(dpkg-parsechangelog -l "$root/changelog" -S Version)" = "$version" ] \
  || { echo "the changelog's latest entry is not $version"; exit 1; }
released=$(date -u -d "$(dpkg-parsechangelog -l "$root/changelog" -S Date)" +%F)
newest=$(grep -m1 -o '<release [^>]*>' "$root/fs/usr/share/metainfo/zavevu.metainfo.xml")
[[ "$newest" == "<release version=\"$version\" date=\"$released\""* ]] \
  || { echo "the metainfo's newest release is not $version of $released: $newest"; exit 1; }

export QT_QPA_PLATFORM=offscreen
bin="$root/fs/usr/bin/zavevu"
# The program names the release the package is, and the version its window shows.
[ "$("$bin" --version | head -1)" = "zavevu $version (Version $shown)" ] \
  || { echo "--version does not say zavevu $version (Version $shown)"; exit 1; }
grep -qx "X-Zavevu-Comment=Version $shown" "$desktop" || { echo "the desktop entry does not say Version $shown"; exit 1; }
grep -qx "X-Zavevu-ProductVersion=$version" "$desktop" || { echo "the desktop entry does not say $version"; exit 1; }
"$bin" --help | grep -q '^Uso: zavevu'
if "$bin" --no-such-option >/dev/null 2>&1; then echo "an unknown option was accepted"; exit 1; fi
timeout 20 "$bin" --startup-probe

# `man zavevu` finds the page, and the page says every line the help says.
export LC_ALL=C.UTF-8 MANPATH="$root/fs/usr/share/man"
[ "$(man -w zavevu)" = "$root/fs/usr/share/man/man1/zavevu.1.gz" ]
page=$(man zavevu | tr -s ' \n' '  ')
"$bin" --help | sed 's/^Uso: //' | grep -v ':$' | tr -s ' ' | sed 's/^ //' | while IFS= read -r line; do
  [ -z "$line" ] || [[ "$page" == *"$line"* ]] || { echo "the manual page lacks: $line"; exit 1; }
done
echo "package ok: $(basename "$deb")"
