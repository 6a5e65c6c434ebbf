#!/bin/sh
# SPDX-License-Identifier: MIT
# headless.sh start|stop WINESERVER WINE PREFIX: the prefix of the in-process
# tests of the Win32 front end, kept warm as server.sh keeps the shared one,
# on Wine's null display driver: windows, messages, fonts and GDI as on a
# desktop, with no X server to start, share or wait for.
set -eu
here=$(dirname "$0")
"$here/server.sh" "$@"
[ "$1" = start ] || exit 0
. "$here/env.sh"
wine_env "$4"
"$3" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >>"$WINEPREFIX.server.log" 2>&1
# The desktop takes its display driver as it starts.
"$2" -k
"$2" -w
"$2" -p </dev/null >>"$WINEPREFIX.server.log" 2>&1
# And Wine's background processes start now, with files to write to: started
# by a test, they would hold its output open for as long as they live.
"$3" wineboot </dev/null >>"$WINEPREFIX.server.log" 2>&1
