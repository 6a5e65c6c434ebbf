#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# run.sh PREFIX WINE PROGRAM [ARGUMENT...]: runs a Windows program under Wine in
# the environment env.sh sets; the emulator of the tests and of the build's
# generators.
# Once in a few hundred runs on a loaded machine, Wine ends a program at once,
# with a failing status and before it has written a word (seen on a fresh
# machine: 0.01 s, no output, while the same test passes in 0.05 s). Such a run
# is made once more, and says so. A program that wrote anything is judged as it
# ran, so a test that fails for itself still fails.
set -uo pipefail
prefix=$1 wine=$2
shift 2
. "$(dirname "$0")/env.sh"
wine_env "$prefix"
out=$(mktemp) || exit 2
trap 'rm -f "$out"' EXIT
"$wine" "$@" | tee "$out"
status=$?
if [ "$status" -ne 0 ] && [ ! -s "$out" ]; then
    echo "run.sh: Wine ended $(basename "$1") with status $status and no output; running it once more" >&2
    "$wine" "$@"
    status=$?
fi
exit "$status"
