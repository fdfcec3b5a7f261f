#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-checks every scene file of Debian's assimp-testmodels, written by several
# exporters: the files Assimp reads must agree, apart from the differences listed
# and explained in the known list; the files it refuses must be refused by ours.
# usage: exporters.sh FBX_CROSSCHECK KNOWN_LIST
set -eu
models=/usr/share/assimp/models/FBX
files=$(find "$models" -type f -iname '*.fbx' 2>/dev/null | sort)
if [ -z "$files" ]; then
    echo "$models holds no scene files: install assimp-testmodels (scripts/packages.txt)" >&2
    exit 1
fi
# The package's paths hold no spaces, so the list splits on lines.
# shellcheck disable=SC2086
exec "$1" --known "$2" $files
