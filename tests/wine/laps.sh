#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# laps.sh WINE WINESERVER ZELVAN DRIVER DPI [SHOT]: laps under Wine, as a user
# takes them. Ctrl+L before Start takes none; while counting, the first lap
# shows the Laps window, owned by the main window and beside it, without
# taking the keyboard, so Enter right after the second lap stops the count;
# its list view shows both laps, newest on top, as a screen reader reads it,
# sized for the dpi, and Ctrl+C in it puts both lines on the clipboard, ended
# as Windows ends lines. From the dial's menu, Laps hides and shows the
# window, and Lap takes a lap only while counting. With SHOT, a screenshot of
# the screen is left there.
set -euo pipefail
WINE=$1 WINESERVER=$2 DRIVER=$4
zelvan=$3 dpi=$5 shot=${6:-}
. "$(dirname "$0")/lib.sh"

start_xvfb
start_openbox
start_wine "$dpi"
window=$(start_zelvan "$zelvan")
button() { window_dump 'Zelvan[.]Form1' 'Zelvan - ' | control_text 102; }
counting() { [ "$(caption_seconds "$window")" -ge "$1" ]; }
seconds_of() {
    [[ $1 =~ ^([0-9]{2}):([0-9]{2}):([0-9]{2})$ ]] || fail "time '$1'"
    echo $((10#${BASH_REMATCH[1]} * 3600 + 10#${BASH_REMATCH[2]} * 60 + 10#${BASH_REMATCH[3]}))
}

xdotool windowactivate --sync "$window"
wait_until 15 "the main window did not take the keyboard" is_active "$window"
xdotool key ctrl+l
sleep 0.5
[ -z "$(window_dump 'Zelvan[.]Laps' 'Laps')" ] || fail "Ctrl+L before Start showed the Laps window"
xdotool key Return
within 5 counting 2 || fail "Enter did not start the count"
xdotool key ctrl+l
first=$(caption_seconds "$window")
laps=$(wait_window '^Laps$')
main_handle=$(window_dump 'Zelvan[.]Form1' 'Zelvan - ' | handle)
owned_by "$main_handle" | grep -q '^window .* class="Zelvan.Laps" title="Laps" ' ||
    fail "the Laps window is not owned by the main window: $(driver dump)"
read -r x y w h <<<"$(geometry "$window")"
read -r lx ly lw lh <<<"$(geometry "$laps")"
[ "$lx" -ge $((x + w)) ] || [ $((lx + lw)) -le "$x" ] ||
    fail "the Laps window at $lx,$ly ${lw}x$lh is over the main window at $x,$y ${w}x$h"
is_active "$window" || fail "the Laps window took the keyboard: $(active_window) is active"
within 10 counting $((first + 3)) || fail "the count stopped"
xdotool key ctrl+l Return
within 2 eval '[ "$(button)" = Continue ]' ||
    fail "Enter right after a lap did not stop the count: the button reads '$(button)'"
held=$(caption_seconds "$window")
echo "two laps; the Laps window at $lx,$ly beside the main window, owned by it; Enter stopped at $held s"

# The client area: 4440 x 3615 twips at this dpi.
size=$(window_dump 'Zelvan[.]Laps' 'Laps' | field client)
awk -v s="$size" -v d="$dpi" 'BEGIN { split(s, p, "x")
    exit !(p[1] - 4440 * d / 1440 < 1 && 4440 * d / 1440 - p[1] < 1 &&
           p[2] - 3615 * d / 1440 < 1 && 3615 * d / 1440 - p[2] < 1) }' ||
    fail "the Laps window's client area $size at $dpi dpi is not 4440 x 3615 twips"

driver list Zelvan.Laps >"$WORK/rows" || fail "cannot read the list: $(cat "$WORK/rows")"
mapfile -t rows <"$WORK/rows"
[ "${#rows[@]}" = 2 ] || fail "the list shows ${#rows[@]} rows: $(cat -A "$WORK/rows")"
IFS=$'\t' read -r n2 lap2 total2 mark2 <<<"${rows[0]}"
IFS=$'\t' read -r n1 lap1 total1 mark1 <<<"${rows[1]}"
[ "$n2,$n1" = "2,1" ] || fail "rows numbered $n2, $n1: the newest is not on top"
[ "$lap1" = "$total1" ] && [ "$(seconds_of "$total2")" -le "$held" ] &&
    [ $(($(seconds_of "$total2") - $(seconds_of "$total1"))) = "$(seconds_of "$lap2")" ] &&
    [ "$(seconds_of "$lap2")" -ge 2 ] || fail "rows ${rows[*]} against a count stopped at $held s"
[ -z "$mark1$mark2" ] || fail "two laps marked '$mark1' and '$mark2'"
echo "the list shows: $(tr '\t\n' ' |' <"$WORK/rows")"

[ -n "$shot" ] && import -window root "$shot"

# Ctrl+C in the list: both laps, oldest first, tabs between, CR LF after each.
xdotool windowactivate --sync "$laps"
wait_until 15 "the Laps window did not take the keyboard" is_active "$laps"
xdotool key ctrl+c
sleep 0.5
driver clipboard >"$WORK/copied" || fail "nothing on the clipboard"
printf '1\t%s\t%s\r\n2\t%s\t%s\r\n' "$lap1" "$total1" "$lap2" "$total2" >"$WORK/expected"
cmp -s "$WORK/copied" "$WORK/expected" ||
    fail "copied $(cat -A "$WORK/copied"), not $(cat -A "$WORK/expected")"
echo "copied both laps, CR LF ended"

# The dial's menu from the keyboard: La&ps hides and shows the window; &Lap is
# greyed while stopped, and takes a lap once the count goes on.
laps_shown() { [ -n "$(window_dump 'Zelvan[.]Laps' 'Laps')" ]; }
rows() { driver list Zelvan.Laps | wc -l; }
xdotool windowactivate --sync "$window"
wait_until 15 "the main window did not take the keyboard back" is_active "$window"
xdotool key shift+F10
sleep 0.5
xdotool key p
within 5 eval '! laps_shown' || fail "Laps in the dial's menu did not hide the Laps window"
xdotool key shift+F10
sleep 0.5
xdotool key p
within 5 laps_shown || fail "Laps in the dial's menu did not show the Laps window again"
xdotool windowactivate --sync "$window"
wait_until 15 "the main window did not take the keyboard back" is_active "$window"
xdotool key shift+F10
sleep 0.5
xdotool key l
sleep 0.5
xdotool key Escape
[ "$(rows)" = 2 ] || fail "Lap in the dial's menu took a lap while stopped"
# The oldest lap chosen in the list stays chosen as a new lap comes on top.
xdotool windowactivate --sync "$laps"
wait_until 15 "the Laps window did not take the keyboard" is_active "$laps"
xdotool key End
within 5 eval '[ "$(driver selected Zelvan.Laps)" = 1 ]' || fail "End did not choose the oldest lap"
xdotool windowactivate --sync "$window"
wait_until 15 "the main window did not take the keyboard back" is_active "$window"
xdotool key Return
within 5 counting $((held + 1)) || fail "Continue did not go on"
xdotool key shift+F10
sleep 0.5
xdotool key l
within 5 eval '[ "$(rows)" = 3 ]' || fail "Lap in the dial's menu took no lap: $(driver list Zelvan.Laps)"
[ "$(driver selected Zelvan.Laps)" = 2 ] ||
    fail "the chosen lap moved: row $(driver selected Zelvan.Laps) of $(driver list Zelvan.Laps)"
echo "the dial's menu hid and showed the Laps window, and took a lap only while counting;" \
    "the chosen lap stayed chosen"
