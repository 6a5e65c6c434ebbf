#!/bin/sh
# SPDX-License-Identifier: MIT
# installer.sh BUILD-DIR CPACK WINE PREFIX: makes the installer and installs it
# silently under Wine in both modes, checking what a user gets: per user
# (the default, and /CurrentUser) under %LOCALAPPDATA%\Programs with its
# entry under HKCU; for all users (/AllUsers) under Program Files with its
# entry under HKLM. Each has zelvan.exe, the licence, an uninstaller, a
# Start-menu shortcut, and an entry that names them. An upgrade without a
# switch replaces each copy where it is; the entry's own uninstall command
# then removes all of it.
set -eu
build=$1 cpack=$2 wine=$3
. "$(dirname "$0")/env.sh"
wine_env "$4"
log=$build/tests/installer.log
: >"$log"
# Wine writes desktop-menu entries under the XDG folders: keep the user's own
# out of reach, and see below that none are written.
xdg=$build/tests/installer-xdg
rm -rf "$xdg"
XDG_DATA_HOME=$xdg/data XDG_CONFIG_HOME=$xdg/config
export XDG_DATA_HOME XDG_CONFIG_HOME

(cd "$build" && "$cpack" -G NSIS >>"$log")
installer=$(ls "$build"/zelvan-*-win64.exe)
version=${installer##*/zelvan-} version=${version%-win64.exe}
entry=$build/tests/installer.reg
drive=$WINEPREFIX/drive_c
user=$(ls "$drive/users" | grep -vx Public | head -n 1)
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvan'

fail() { echo "FAIL: $*" >&2; cat "$log" >&2; exit 1; }
run() { "$wine" "$@" </dev/null >>"$log" 2>&1; }
# The entry's value, as Windows' list of installed apps reads it.
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" "$entry" | tr -d '\r'; }
# A Windows path in the prefix as a Unix one.
unix() { printf '%s\n' "$drive/$(printf '%s' "${1#C:\\}" | tr '\\' /)"; }

# installed MODE DIR START-MENU HIVE OTHER-HIVE
installed() {
    mode=$1 dir=$2 menu=$3 hive=$4 other=$5
    [ -f "$dir/zelvan.exe" ] || fail "$mode: no zelvan.exe in $dir"
    grep -q 'Copyright (c) .* The Zelvan developers' "$dir/LICENSE.txt" || fail "$mode: no licence in $dir"
    [ -f "$dir/Uninstall.exe" ] || fail "$mode: no uninstaller in $dir"
    grep -aq 'zelvan.exe' "$menu/Zelvan.lnk" || fail "$mode: no Start-menu shortcut to zelvan.exe in $menu"
    "$wine" reg query "$hive\\$key" </dev/null >"$entry" 2>>"$log" || fail "$mode: no uninstall entry under $hive"
    if run reg query "$other\\$key"; then fail "$mode: an entry under $other too"; fi
    [ "$(value DisplayName)" = Zelvan ] || fail "$mode: DisplayName '$(value DisplayName)'"
    [ "$(value DisplayVersion)" = "$version" ] || fail "$mode: DisplayVersion '$(value DisplayVersion)'"
    [ "$(value Publisher)" = "The Zelvan developers" ] || fail "$mode: Publisher '$(value Publisher)'"
    [ "$(unix "$(value DisplayIcon | sed 's/,0$//')")" = "$dir/zelvan.exe" ] ||
        fail "$mode: DisplayIcon '$(value DisplayIcon)'"
    [ "$(value NoModify)" = 0x1 ] && [ "$(value NoRepair)" = 0x1 ] || fail "$mode: offers to modify or repair"
    size=$(($(value EstimatedSize)))
    [ "$size" -ge 100 ] || fail "$mode: EstimatedSize '$size' KB"
    uninstall=$(value UninstallString)
    case $uninstall in
    \"*\\Uninstall.exe\"*) ;;
    *) fail "$mode: UninstallString '$uninstall'" ;;
    esac
    [ "$(unix "$(printf '%s' "$uninstall" | cut -d'"' -f2)")" = "$dir/Uninstall.exe" ] ||
        fail "$mode: UninstallString '$uninstall' is not the uninstaller in $dir"
    if [ -n "$(find "$xdg" -type f 2>/dev/null)" ]; then
        fail "installing wrote desktop-menu entries: $(find "$xdg" -type f)"
    fi
    echo "$mode: $dir, $menu/Zelvan.lnk, $hive\\$key ($size KB)"
}

# The entry's command, with /S, removes everything; the uninstaller copies
# itself out of the folder it removes and returns at once: wait for its work.
uninstalled() {
    mode=$1 dir=$2 menu=$3 hive=$4
    uninstall=$(printf '%s' "$uninstall" | cut -d'"' -f2) switches=$(printf '%s' "$uninstall" | cut -d'"' -f3)
    # shellcheck disable=SC2086 # the switches are words
    run "$uninstall" $switches /S
    for _ in $(seq 100); do
        [ -e "$dir" ] || [ -e "$menu/Zelvan.lnk" ] || break
        sleep 0.2
    done
    [ ! -e "$dir" ] || fail "$mode: $dir is left after uninstalling: $(ls "$dir")"
    [ ! -e "$menu/Zelvan.lnk" ] || fail "$mode: the shortcut is left after uninstalling"
    if run reg query "$hive\\$key"; then fail "$mode: the entry is left after uninstalling"; fi
    echo "$mode: uninstalled"
}

mine="$drive/users/$user/AppData/Local/Programs/Zelvan"
my_menu="$drive/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
everyone="$drive/Program Files/Zelvan"
all_menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"

# The prefix is shared: what a failed run left would steer the upgrades.
for hive in HKCU HKLM; do run reg delete "$hive\\$key" /f || :; done
rm -rf "$mine" "$everyone" "$drive/Tools/Zelvan"

run "$installer" /S
installed "per user by default" "$mine" "$my_menu" HKCU HKLM
uninstalled "per user" "$mine" "$my_menu" HKCU

# Per user into a folder of one's own; the upgrade finds it there.
run "$installer" /S /CurrentUser '/D=C:\Tools\Zelvan'
run "$installer" /S
[ ! -e "$mine" ] || fail "the upgrade went to $mine, not where Zelvan was"
installed "per user, upgraded in C:\\Tools\\Zelvan" "$drive/Tools/Zelvan" "$my_menu" HKCU HKLM
uninstalled "per user" "$drive/Tools/Zelvan" "$my_menu" HKCU

run "$installer" /S /AllUsers
run "$installer" /S
installed "for all users, upgraded" "$everyone" "$all_menu" HKLM HKCU
uninstalled "for all users" "$everyone" "$all_menu" HKLM
