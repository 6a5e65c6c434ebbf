#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# notice.sh WINE WINESERVER ZELVAN DRIVER: an alarm that fires under Wine while
# another program has the keyboard, with C:\windows\Media\TaDa.wav missing.
# The program's icon comes into the notification area (Wine's own tray
# window, with no desktop to hold it) with a balloon titled with the caption
# of that tick and saying "Tempo scaduto!", beside the warning. A click on the
# icon brings the stopwatch forward, its warning in front, and the icon goes.
set -euo pipefail
WINE=$1 WINESERVER=$2 DRIVER=$4
zelvan=$3
. "$(dirname "$0")/lib.sh"

command -v xmessage >/dev/null || fail "xmessage is missing (scripts/test installs x11-utils)"
start_xvfb
start_openbox
start_wine
window=$(start_zelvan "$zelvan")
# Clear of the corner where Wine puts its tray.
xdotool windowmove --sync "$window" 600 300
driver click 'Zelvan - ' 'Alarm...' >/dev/null || fail "cannot press Alarm..."
dialog=$(wait_window '^Alarm Setting$')
xdotool windowactivate --sync "$dialog"
xdotool key space Tab ctrl+a
xdotool type 1
driver click 'Alarm Setting' OK >/dev/null
within 5 dialog_closed || fail "the alarm dialog did not close"
driver click 'Zelvan - ' Start >/dev/null || fail "cannot press Start"

xmessage -geometry 300x100+600+100 "another program" 2>/dev/null &
PIDS+=($!)
other=$(wait_window '^xmessage$')
xdotool windowactivate --sync "$other"
wait_until 15 "the other program did not become active" is_active "$other"

# Each look through the driver starts a Windows program: wait by the clock.
by() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}
tray() { driver dump | grep -q '^window .*title="Wine System Tray"'; }
no_tray() { ! tray; }
balloon() { driver tips | grep -q 'text="Tempo scaduto!"'; }
fired() { [ "$(xdotool getwindowname "$window")" \> "Zelvan - 00:00:59" ]; }
! tray || fail "an icon is in the notification area before the alarm: $(driver dump)"
by 70 fired || fail "the alarm did not come: $(xdotool getwindowname "$window")"
# The main window carries the same caption for a second: the other window.
warning_box() {
    xdotool search --onlyvisible --name '^Zelvan - 00:01:00$' 2>/dev/null | grep -v -x "$window" | head -n 1
}
by 10 warning_box >/dev/null || fail "no warning titled 'Zelvan - 00:01:00'"
box=$(warning_box)
by 10 balloon || fail "no balloon 'Tempo scaduto!': $(driver tips) $(driver dump)"
tray || fail "the balloon stands without its icon: $(driver dump)"
sleep 0.5
import -window root "$WORK/notice.png"
[ -z "${ZELVAN_E2E_SHOTS:-}" ] || cp "$WORK/notice.png" "$ZELVAN_E2E_SHOTS/wine_notice.png"
echo "the balloon says 'Tempo scaduto!' beside the warning $(hex_id "$box")"

icon=$(wait_window '^Wine System Tray$')
xdotool mousemove --window "$icon" 10 10 click 1
wait_until 15 "the warning did not come forward: $(active_window) is active" is_active "$box"
by 10 no_tray || fail "the icon stayed in the notification area: $(driver dump)"
echo "a click on the icon brought the warning forward; the icon is gone"
