#!/bin/sh
# SPDX-License-Identifier: MIT
# zip.sh BUILD-DIR CPACK: the portable zip holds zelvan.exe and its licence,
# with Windows' line ends, and nothing else.
set -eu
build=$1 cpack=$2
(cd "$build" && "$cpack" -G ZIP >/dev/null)
zip=$(ls "$build"/zelvan-*-win64.zip)
contents=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
echo "zip holds: $contents"
[ "$contents" = "LICENSE.txt zelvan.exe " ] || { echo "not zelvan.exe and LICENSE.txt alone" >&2; exit 1; }
unzip -p "$zip" LICENSE.txt | grep -q "^Copyright (c) .* The Zelvan developers"$(printf '\r')'$' ||
    { echo "LICENSE.txt has no copyright line ending in CRLF" >&2; exit 1; }
