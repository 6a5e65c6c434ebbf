#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# systemlook.sh WINE WINESERVER TEST DPI: the system look tests, which make
# the program's windows in their own process, under Wine on a private Xvfb, in
# a new prefix whose desktop has the given dpi.
set -euo pipefail
WINE=$1 WINESERVER=$2 DRIVER=
test=$3 dpi=$4
. "$(dirname "$0")/lib.sh"

start_xvfb
start_wine "$dpi"
status=0
"$WINE" "$test" </dev/null >"$WORK/test.log" 2>&1 || status=$?
cat "$WORK/test.log"
[ "$status" = 0 ] || fail "the tests at $dpi dpi failed"
