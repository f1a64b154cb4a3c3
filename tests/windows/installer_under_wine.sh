#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, silently as an administrator would run it: the program lands in
# Program Files with its licences, its Start-menu entry and its entry among the installed
# programs, and the uninstaller takes all of them away again.
# Usage: installer_under_wine.sh ferrowid-<version>-windows-x86_64-setup.exe
set -euo pipefail
installer=$1
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ferrowid'

fail() {
    echo "installer_under_wine: $*" >&2
    exit 1
}

# An existing Windows folder as this Wine prefix sees it on the Unix side.
unix_path() { winepath -u "$(wine cmd /c echo "$1" | tr -d '\r"')"; }

program_dir=$(unix_path '%ProgramW6432%')/Ferrowid
menu_entry=$(unix_path '%ProgramData%\Microsoft\Windows\Start Menu\Programs')/Ferrowid.lnk

wine "$installer" /S
wineserver -w
[ -f "$program_dir/ferrowid.exe" ] || fail "no ferrowid.exe in $program_dir"
for licence in LICENSE.txt licences/README.txt licences/LGPL-3.0.txt licences/Qt.txt \
    licences/libjpeg-turbo.txt; do
    [ -s "$program_dir/$licence" ] || fail "no $licence in $program_dir"
done
[ -f "$program_dir/uninstall.exe" ] || fail "no uninstaller in $program_dir"
[ -f "$menu_entry" ] || fail "no Start-menu entry at $menu_entry"
wine reg query "$key" /v UninstallString | grep -q 'uninstall.exe' ||
    fail "no entry among the installed programs"

# The uninstaller copies itself away and returns at once; wineserver -w waits for the copy.
wine "$program_dir/uninstall.exe" /S
wineserver -w
[ ! -e "$program_dir" ] || fail "$program_dir is still there after uninstalling"
[ ! -e "$menu_entry" ] || fail "the Start-menu entry is still there after uninstalling"
if wine reg query "$key" >/dev/null 2>&1; then
    fail "the entry among the installed programs is still there after uninstalling"
fi
echo "installer_under_wine: installed and uninstalled as expected"
