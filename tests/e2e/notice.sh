#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop notification of an alarm that fires while the user is in another
# program, under openbox, with no audio device, so each alarm also warns.
# Four stopwatches share the alarm minute, each on a session bus of its own:
#   A with a real notification server (dunst): the notification shows the
#     caption of the alarm's tick and "Tempo scaduto!"; its action brings A
#     forward, and it is gone;
#   B with a server that takes the call and never answers;
#   C with a bus that has no notification server;
#   D with no session bus at all.
# B, C and D warn as they do without notifications and keep counting; none of
# the four prints anything.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wm.sh"

zelvan=$1
export PULSE_SERVER=unix:/nonexistent/zelvan-test-pulse
for tool in dunst dunstctl dbus-daemon dbus-monitor xmessage; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/test installs it)"
done
start_xvfb
start_openbox

# A private session bus that starts no service by itself: the notification
# server is the one the test runs, or none.
cat >"$WORK/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$WORK</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
# Sets bus_NAME to the address of a new bus.
start_bus() {
    dbus-daemon --config-file="$WORK/bus.conf" --nofork --print-address=3 \
        3>"$WORK/$1.address" >>"$WORK/bus.log" 2>&1 &
    PIDS+=($!)
    wait_until 10 "the session bus $1 did not start" test -s "$WORK/$1.address"
    printf -v "bus_$1" '%s' "$(head -n 1 "$WORK/$1.address")"
}
start_bus a
start_bus b
start_bus c

mkdir -p "$WORK/dunst"
cat >"$WORK/dunst/dunstrc" <<CONF
[global]
    font = DejaVu Sans 10
    width = 320
    origin = top-right
    offset = 10x10
    max_icon_size = 48
    format = "<b>%s</b>\n%b"
[urgency_critical]
    background = "#ffffff"
    foreground = "#000000"
    frame_color = "#d00000"
    timeout = 0
CONF
DBUS_SESSION_BUS_ADDRESS=$bus_a HOME="$WORK/dunst" XDG_CONFIG_HOME="$WORK/dunst" \
    dunst -config "$WORK/dunst/dunstrc" >"$WORK/dunst.log" 2>&1 &
PIDS+=($!)
DBUS_SESSION_BUS_ADDRESS=$bus_a dbus-monitor --session \
    "interface='org.freedesktop.Notifications'" >"$WORK/monitor.log" 2>&1 &
PIDS+=($!)
DBUS_SESSION_BUS_ADDRESS=$bus_b /usr/bin/python3 "$(dirname "$0")/silent_notifications.py" >"$WORK/silent.log" 2>&1 &
PIDS+=($!)
dunst_up() { DBUS_SESSION_BUS_ADDRESS=$bus_a dunstctl is-paused >/dev/null 2>&1; }
wait_until 15 "dunst did not start: $(cat "$WORK/dunst.log")" dunst_up
wait_until 15 "the silent server did not start: $(cat "$WORK/silent.log")" grep -q ready "$WORK/silent.log"

declare -A pid main
for s in a b c d; do
    case $s in
    a) bus=$bus_a ;; b) bus=$bus_b ;; c) bus=$bus_c ;; d) bus= ;;
    esac
    if [ -n "$bus" ]; then
        DBUS_SESSION_BUS_ADDRESS=$bus "$zelvan" 2>"$WORK/$s.log" &
    else
        env -u DBUS_SESSION_BUS_ADDRESS "$zelvan" 2>"$WORK/$s.log" &
    fi
    pid[$s]=$!
    PIDS+=("${pid[$s]}")
done
x=20
for s in a b c d; do
    main[$s]=$(wait_main_window "${pid[$s]}")
    xdotool windowmove --sync "${main[$s]}" "$x" 300
    x=$((x + 240))
    arm_one_minute_and_start "${pid[$s]}" "${main[$s]}"
done

# Another program takes the keyboard, as when the user works elsewhere.
xmessage -geometry 300x100+20+40 "another program" 2>/dev/null &
PIDS+=($!)
other=$(wait_window '^xmessage$')
xdotool windowactivate --sync "$other"
wait_until 15 "the other program did not become active" is_active "$other"

declare -A box
box[a]=$(wait_box "${pid[a]}" '^Zelvan - 00:01:00$' 70)
for s in b c d; do box[$s]=$(wait_box "${pid[$s]}" '^Zelvan - 00:01:00$' 20); done
notified() { grep -q 'string "Tempo scaduto!"' "$WORK/monitor.log"; }
wait_until 10 "no notification reached the server" notified
displayed() { [ "$(DBUS_SESSION_BUS_ADDRESS=$bus_a dunstctl count displayed)" = 1 ]; }
wait_until 10 "dunst shows no notification; A printed: $(cat "$WORK/a.log"); on the bus: $(cat "$WORK/monitor.log")" displayed
sleep 0.5
import -window root "$WORK/notice.png"
[ -z "${ZELVAN_E2E_SHOTS:-}" ] || cp "$WORK/notice.png" "$ZELVAN_E2E_SHOTS/notice.png"
is_active "$other" || fail "the alarm took the keyboard from the other program: $(active_window) is active"

# The call as the server got it: app name, icon, title, text, action, hints.
notify=$(awk '/member=Notify/ {on = 1} on && /^(method|signal)/ && !/member=Notify/ {exit} on' "$WORK/monitor.log")
expect_arg() { grep -qF -- "$1" <<<"$notify" || fail "the Notify call lacks $1: $notify"; }
expect_arg 'string "Zelvan"'
expect_arg 'string "zelvan"'
expect_arg 'string "Zelvan - 00:01:00"'
expect_arg 'string "Tempo scaduto!"'
expect_arg 'string "default"'
expect_arg 'string "io.github.zelvan.Zelvan"'
grep -A1 -F 'string "urgency"' <<<"$notify" | grep -q 'byte 2' || fail "the notification is not critical: $notify"
# The icon by its file too, since the build tree is in no icon theme.
grep -A1 -F 'string "image-path"' <<<"$notify" | grep -q 'file:///.*/share/icons/hicolor/128x128/apps/zelvan.png"' ||
    fail "the notification names no icon file: $notify"
echo "A's notification: $(grep -c member=Notify "$WORK/monitor.log") Notify call, titled 'Zelvan - 00:01:00'"

# The user clicks the notification: A comes forward, its warning in front.
DBUS_SESSION_BUS_ADDRESS=$bus_a dunstctl action 0
wait_until 15 "A's warning did not come forward: $(active_window) is active" is_active "${box[a]}"
gone() { [ "$(DBUS_SESSION_BUS_ADDRESS=$bus_a dunstctl count displayed)" = 0 ]; }
wait_until 10 "the notification stayed after its action" gone
grep -q member=ActionInvoked "$WORK/monitor.log" || fail "no ActionInvoked on the bus"
echo "the action brought A's warning $(hex_id "${box[a]}") forward; the notification is gone"

# The others warn as before, and count on behind their warnings.
for s in b c d; do
    is_viewable "${box[$s]}" || fail "$s's warning is not shown"
    [ "$(transient_for "${box[$s]}")" = "$(hex_id "${main[$s]}")" ] || fail "$s's warning is not owned by $s"
done
sleep 2
for s in a b c d; do
    [ "$(caption_seconds "${main[$s]}")" -ge 62 ] || fail "$s stopped counting: $(xdotool getwindowname "${main[$s]}")"
done
# Qt Multimedia's two lines about the missing sound server are the only ones.
for s in a b c d; do
    printed=$(grep -v -e '^PulseAudioService: pa_context_connect() failed$' \
        -e '^No audio device detected$' "$WORK/$s.log" || true)
    [ -z "$printed" ] || fail "$s printed: $printed"
done
echo "B (silent server), C (no server) and D (no bus) warned and counted on; nothing printed"
