#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# setup_pages.sh WINE WINESERVER DRIVER BUILD-DIR CPACK: the installer run as a
# user runs it, on a private Xvfb with openbox, each page read through the
# driver as shown: the program's name and version in the branding and no
# installer maker's; the licence; per user chosen; the folder under
# %LOCALAPPDATA%\Programs; a checked "Start Zelvan" that starts it. While it
# runs, a silent install refuses and the uninstaller asks to close it, then
# goes on once it is closed.
set -euo pipefail
WINE=$1 WINESERVER=$2 DRIVER=$3
build=$4 cpack=$5
. "$(dirname "$0")/lib.sh"

"$cpack" -G NSIS --config "$build/CPackConfig.cmake" -B "$WORK/pkg" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack -G NSIS: $(cat "$WORK/cpack.log")"
installer=$(ls "$WORK"/pkg/zelvan-*-win64.exe)
version=${installer##*/zelvan-} version=${version%-win64.exe}

start_xvfb
start_openbox
start_wine

# The dump of a window of the setup, and a wait for a page by a text on it.
setup() { window_dump '#32770' "$1"; }
page() {
    local title=$1 text=$2
    within 20 eval 'setup "$title" | grep -qF -- "$text"' ||
        fail "no page with '$text' in '$title': $(setup "$title")"
    shown=$(setup "$title")
    grep -qF "text=\"Zelvan $version\"" <<<"$shown" || fail "no 'Zelvan $version' branding: $shown"
    ! grep -qi nullsoft <<<"$shown" || fail "the installer maker's branding shows: $shown"
    echo "page: $text"
}
checked() { grep -F "text=\"$1" <<<"$shown" | grep -q "checked=$2"; }

# Not through wine_run: a function in the background would report its end
# at the cleanup as a failure.
"$WINE" "$installer" </dev/null >>"$WORK/wine.log" 2>&1 &
PIDS+=($!)
page 'Zelvan Setup' 'Welcome to Zelvan Setup'
grep -qF "Setup will install Zelvan $version, a stopwatch" <<<"$shown" || fail "welcome text: $shown"
driver click 'Zelvan Setup' '&Next >' >/dev/null
page 'Zelvan Setup' 'Copyright (c) 2026 The Zelvan developers'
grep -q 'text="MIT License' <<<"$shown" || fail "the licence page shows no MIT licence: $shown"
driver click 'Zelvan Setup' '&Next >' >/dev/null
page 'Zelvan Setup' 'Choose for whom to install Zelvan.'
checked 'Only for &me (' 1 && checked 'For &anyone who uses this computer' 0 ||
    fail "per user is not the choice made: $shown"
driver click 'Zelvan Setup' '&Next >' >/dev/null
page 'Zelvan Setup' '\AppData\Local\Programs\Zelvan"'
driver click 'Zelvan Setup' '&Install' >/dev/null
page 'Zelvan Setup' 'Completing Zelvan Setup'
checked 'Start Zelvan' 1 || fail "'Start Zelvan' is not offered checked: $shown"
driver click 'Zelvan Setup' '&Finish' >/dev/null
window=$(wait_window '^Zelvan - ' 20)
echo "Finish started $(xdotool getwindowname "$window")"

user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n 1)
dir="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Zelvan"
if "$WINE" "$installer" /S </dev/null >>"$WORK/wine.log" 2>&1; then
    fail "a silent install went on while Zelvan ran"
fi
xdotool getwindowname "$window" >/dev/null 2>&1 || fail "Zelvan ended during the silent install"

"$WINE" "$dir/Uninstall.exe" </dev/null >>"$WORK/wine.log" 2>&1 &
PIDS+=($!)
page 'Zelvan Uninstall' '&Uninstall'
driver click 'Zelvan Uninstall' '&Uninstall' >/dev/null
asked() { driver dump | grep -qF 'text="Zelvan is running. Close it, then choose Retry."'; }
within 20 asked || fail "the uninstaller did not ask to close Zelvan: $(driver dump)"
echo "asked: Zelvan is running. Close it, then choose Retry."
xdotool windowactivate --sync "$window" key alt+F4
within 10 eval '! xdotool getwindowname "$window" >/dev/null 2>&1' || fail "Zelvan did not close"
driver click 'Zelvan Uninstall' '&Retry' >/dev/null
within 20 eval '[ ! -e "$dir" ]' || fail "$dir is left after closing Zelvan and retrying: $(driver dump)"
echo "uninstalled once Zelvan was closed"
