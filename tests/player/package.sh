#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a distribution would take it: built by cpack from the release tree
# build/ (scripts/setup makes it; the sanitizer build is not what players get), it passes
# lintian, the AppStream and desktop entry validators without an error or a warning, holds
# the game and its data where Debian puts games, the icon in a software centre's sizes and the
# screenshots its metainfo names, and the packaged game tells the package's version, which is
# also the changelog's latest.
# Usage: package.sh <game binary> (unused: the package is built from build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

[ -e "$build/CPackConfig.cmake" ] || fail "no release build in $build (scripts/setup makes it)"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack could not build the package"; }
deb=$(echo "$scratch"/rallodex_*.deb)
[ -f "$deb" ] || fail "cpack made no rallodex_*.deb"

lintian --fail-on error,warning --display-info "$deb" || fail "lintian found errors or warnings"

tree=$scratch/tree
dpkg-deb -x "$deb" "$tree"
for file in usr/games/rallodex usr/share/games/rallodex/checkpoints.rdx usr/share/man/man6/rallodex.6.gz \
    usr/share/doc/rallodex/copyright usr/share/doc/rallodex/changelog.gz \
    usr/share/icons/hicolor/{64x64,128x128,256x256}/apps/rallodex.png usr/share/icons/hicolor/scalable/apps/rallodex.svg; do
    [ -s "$tree/$file" ] || fail "the package has no $file"
done
metainfo=$(echo "$tree"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $(basename "$metainfo")"
desktop-file-validate "$tree/usr/share/applications/rallodex.desktop" || fail "desktop-file-validate rejects the desktop entry"

# Each screenshot is published from the repository's docs/screenshots/ under its own name.
for url in $(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo"); do
    shot=$root/docs/screenshots/$(basename "$url")
    [ "$(file -b --mime-type "$shot" 2>/dev/null)" = image/png ] || fail "the metainfo names $url, but $shot is no PNG"
done

version=$(dpkg-deb -f "$deb" Version)
[ "$("$tree/usr/games/rallodex" --version)" = "rallodex $version" ] || fail "rallodex --version does not say $version"
zcat "$tree/usr/share/doc/rallodex/changelog.gz" >"$scratch/changelog"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's latest entry is not for $version"
echo ok
