#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Laps under a window manager (openbox), as a user takes them: Ctrl+L does
# nothing before Start; while counting, the first lap opens the Laps window
# beside the main window and owned by it, without taking the keyboard, so
# Enter stops the count right after the second lap; the list shows both laps,
# newest on top, and Ctrl+C there puts both lines on the clipboard.
# With a second argument, a screenshot of the screen is left there.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wm.sh"

command -v xclip >/dev/null || fail "xclip is missing (scripts/test installs it)"
start_xvfb
start_openbox
"$1" 2>"$WORK/app.log" &
app=$!
PIDS+=("$app")
main=$(wait_main_window "$app")
xdotool windowactivate --sync "$main"
wait_until 15 "the main window did not take the keyboard" is_active "$main"

laps_window() { box_of "$app" '^Laps$'; }
seconds_of() { [[ $1 =~ ^([0-9]{2}):([0-9]{2}):([0-9]{2})$ ]] || fail "time '$1'"
    echo $((10#${BASH_REMATCH[1]} * 3600 + 10#${BASH_REMATCH[2]} * 60 + 10#${BASH_REMATCH[3]})); }

xdotool key ctrl+l
sleep 0.5
[ -z "$(laps_window)" ] || fail "Ctrl+L before Start opened the Laps window"
xdotool key Return
wait_until 15 "Enter did not start the count" eval '[ "$(caption_seconds "$main")" -ge 2 ]'
xdotool key ctrl+l
first=$(caption_seconds "$main")
laps=$(wait_box "$app" '^Laps$')
[ "$(transient_for "$laps")" = "$(hex_id "$main")" ] || fail "the Laps window is not owned by the main window"
read -r x y w h <<<"$(geometry "$main")"
read -r lx ly lw lh <<<"$(geometry "$laps")"
screen=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x.*/\1/p')
# Beside it, on whichever side has room; where neither has, over it.
if [ $((x + w + lw)) -le "$screen" ] || [ "$lw" -le "$x" ]; then
    [ "$lx" -ge $((x + w)) ] || [ $((lx + lw)) -le "$x" ] ||
        fail "the Laps window at $lx,$ly ${lw}x$lh is over the main window at $x,$y ${w}x$h"
fi
is_active "$main" || fail "the Laps window took the keyboard: $(active_window) is active"
wait_until 15 "the count stopped" eval '[ "$(caption_seconds "$main")" -ge $((first + 3)) ]'
xdotool key ctrl+l Return
sleep 0.5
held=$(caption_seconds "$main")
sleep 1.5
[ "$(caption_seconds "$main")" = "$held" ] || fail "Enter right after a lap did not stop the count"
echo "two laps taken; the Laps window beside the main window at $lx,$ly, owned by it; Enter stopped at $held s"

[ -n "${2:-}" ] && import -window root "$2"

# Ctrl+C in the Laps window: both laps, oldest first, a tab between the fields.
xdotool windowactivate --sync "$laps"
wait_until 15 "the Laps window did not take the keyboard" is_active "$laps"
xdotool key ctrl+c
sleep 0.5
xclip -o -selection clipboard >"$WORK/copied" 2>/dev/null || fail "nothing on the clipboard"
! grep -q $'\r' "$WORK/copied" || fail "the copied lines end in CR LF, not LF: $(cat -A "$WORK/copied")"
mapfile -t lines <"$WORK/copied"
[ "${#lines[@]}" = 2 ] || fail "the clipboard holds ${#lines[@]} lines: $(cat -A "$WORK/copied")"
IFS=$'\t' read -r n1 lap1 total1 <<<"${lines[0]}"
IFS=$'\t' read -r n2 lap2 total2 <<<"${lines[1]}"
[ "$n1,$n2" = "1,2" ] || fail "laps numbered $n1, $n2"
[ "$lap1" = "$total1" ] || fail "the first lap $lap1 is not its total $total1"
[ "$(seconds_of "$total1")" -ge 2 ] && [ "$(seconds_of "$total2")" -le "$held" ] &&
    [ $(($(seconds_of "$total2") - $(seconds_of "$total1"))) = "$(seconds_of "$lap2")" ] &&
    [ "$(seconds_of "$lap2")" -ge 2 ] || fail "laps ${lines[*]} against a count stopped at $held s"
echo "copied: $(tr '\t\n' ' |' <"$WORK/copied")"
