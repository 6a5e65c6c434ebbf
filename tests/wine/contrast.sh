#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# contrast.sh WINE WINESERVER ZELVAN DRIVER DPI SCHEME: the readout as drawn on
# the screen under Wine, with the default colours or with High Contrast Black's
# (SCHEME default or high-contrast-black), set before Wine starts as Windows
# sets them: its text must read on its face at WCAG's 4.5:1 at least, and be
# black on the default grey face. With ZELVAN_SCREENSHOTS set to a folder, the
# window's picture is kept there.
set -euo pipefail
WINE=$1 WINESERVER=$2 DRIVER=$4
zelvan=$3 dpi=$5 scheme=$6
. "$(dirname "$0")/lib.sh"

start_xvfb
start_openbox
start_wine "$dpi"
case $scheme in
default) ;;
high-contrast-black)
    while read -r name value; do
        wine_run reg add 'HKCU\Control Panel\Colors' /v "$name" /t REG_SZ /d "$value" /f
    done <<'COLOURS'
ButtonFace 0 0 0
ButtonText 255 255 255
Window 0 0 0
WindowText 255 255 255
Menu 0 0 0
MenuText 255 255 255
Hilight 26 235 255
HilightText 0 0 0
GrayText 63 242 63
COLOURS
    restart_wine_server
    ;;
*) fail "no scheme '$scheme'" ;;
esac
window=$(start_zelvan "$zelvan")
main=$(window_dump 'Zelvan[.]Form1' 'Zelvan - 00:00:00')
[ "$(field dpi <<<"$main")" = "$dpi" ] || fail "the window has $(field dpi <<<"$main") dpi, not $dpi"
# Wine paints a moment after the window maps.
sleep 1
import -window "$window" "$WORK/window.png" || fail "cannot capture the window"
if [ -n "${ZELVAN_SCREENSHOTS:-}" ]; then
    mkdir -p "$ZELVAN_SCREENSHOTS"
    cp "$WORK/window.png" "$ZELVAN_SCREENSHOTS/window-${dpi}dpi-$scheme.png"
fi

# The readout's box, 480, 2520, 1815 x 405 twips, less a pixel all round.
box=$(awk -v d="$dpi" 'BEGIN { p = d / 1440
    printf "%dx%d+%d+%d", int(1815 * p) - 2, int(405 * p) - 2, int(480 * p) + 1, int(2520 * p) + 1 }')
# Its face is its commonest colour, its ink the colour that stands out from it most.
read -r face ink ratio < <(convert "$WORK/window.png" -crop "$box" +repage txt:- | awk '
    function channel(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    function luminance(rgb, v) { split(rgb, v, ","); return 0.2126 * channel(v[1]) + 0.7152 * channel(v[2]) + 0.0722 * channel(v[3]) }
    function ratio(a, b, la, lb) { la = luminance(a); lb = luminance(b)
        return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05) }
    /^[0-9]/ { match($2, /[0-9]+,[0-9]+,[0-9]+/); rgb = substr($2, RSTART, RLENGTH); seen[rgb]++ }
    END {
        for (c in seen) if (seen[c] > most) { most = seen[c]; face = c }
        ink = face
        for (c in seen) if (ratio(c, face) > ratio(ink, face)) ink = c
        printf "%s %s %.2f\n", face, ink, ratio(ink, face)
    }')
echo "readout at $dpi dpi, $scheme: text rgb($ink) on rgb($face), contrast $ratio:1"
awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' ||
    fail "the readout's text rgb($ink) on rgb($face) has a contrast of $ratio:1, under 4.5:1"
case $scheme in
default) [ "$ink" = 0,0,0 ] || fail "the readout is rgb($ink), not black, on the default face" ;;
high-contrast-black) [ "$face" = 0,0,0 ] || fail "the readout's face is rgb($face), not the scheme's black" ;;
esac
