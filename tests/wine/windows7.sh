#!/bin/sh
# SPDX-License-Identifier: MIT
# windows7.sh CXX OBJDUMP EXE: the executable declares itself made for Windows
# 7 to 11 and imports nothing that Windows 7 SP1 lacks, or Windows refuses to
# start it there ("entry point not found").
# What came later is what the SDK's headers declare for Windows 10 but not for
# Windows 7, and the few later functions they declare without a version guard.
set -eu
cxx=$1 objdump=$2 exe=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declared() { # the names the headers declare for a Windows version
    printf '#include <%s>\n' windows.h commctrl.h shlobj.h uxtheme.h dwmapi.h \
        shellscalingapi.h oleacc.h mmsystem.h |
        "$cxx" -E -P -x c++ -D_WIN32_WINNT="$1" -DWINVER="$1" -DNTDDI_VERSION="$2" - |
        grep -o '[A-Za-z_][A-Za-z0-9_]*[[:space:]]*(' | tr -d '( \t' | sort -u
}
declared 0x0601 0x06010000 >"$work/7"
declared 0x0A00 0x0A00000C >"$work/10"
{
    comm -13 "$work/7" "$work/10"
    printf '%s\n' GetSystemTimePreciseAsFileTime WaitOnAddress WakeByAddressSingle \
        WakeByAddressAll InitializeSynchronizationBarrier CopyFile2 GetOverlappedResultEx \
        IsImmersiveProcess OpenThemeDataForDpi SetThreadDescription GetThreadDescription \
        SetDefaultDllDirectories AddDllDirectory RemoveDllDirectory
} | sort -u >"$work/later"
grep -qx GetDpiForWindow "$work/later" || { echo "the later functions were not read" >&2; exit 1; }

"$objdump" -p "$exe" | awk '
    /^[[:space:]]*DLL Name:/ { dll = tolower($3); next }
    /^$/ { dll = "" }
    dll != "" && NF == 3 && $1 ~ /^[0-9a-f]+$/ { print dll, $3 }' >"$work/imports"
[ -s "$work/imports" ] || { echo "no imports read from $exe" >&2; exit 1; }
echo "$exe: $(wc -l <"$work/imports") functions checked against $(wc -l <"$work/later") later ones"

status=0
# The manifest names every system the program is made for, 7 to 11, or
# Windows treats it as a Vista program.
for os in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
    1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
    grep -aqF "<supportedOS Id=\"{$os}\"/>" "$exe" || { echo "the manifest lacks supportedOS $os" >&2; status=1; }
done
# DLLs that came after Windows 7, or reach it only through an update.
if grep -E '^(shcore|ucrtbase|api-ms-win-[^ ]*)\.dll ' "$work/imports" >&2; then
    echo "^ from DLLs Windows 7 lacks" >&2
    status=1
fi
if awk '{ print $2 }' "$work/imports" | grep -Fx -f "$work/later" >&2; then
    echo "^ functions Windows 7 SP1 lacks: look them up at run time" >&2
    status=1
fi
exit $status
