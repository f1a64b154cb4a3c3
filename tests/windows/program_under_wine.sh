#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real ferrowid.exe under Wine on the current X display, driven with the keyboard as a user
# would: the window appears, a key typed into Robc changes the values, clearing Robc gives the
# conversion error box, and Alt+Z ends the program with exit code 0. Screenshots of the window
# with the default design and with the error box are written into the given folder.
# Usage: program_under_wine.sh ferrowid.exe shots-folder
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=pl_PL.UTF-8  # the Windows user locale: Polish, with the decimal comma

fail() {
    echo "program_under_wine: $*" >&2
    exit 1
}

# The ids of the top-level windows titled like the program (main window and its boxes).
titled_windows() { xdotool search --onlyvisible --name '^Ferrowid$' 2>/dev/null || true; }

# Waits, for at most a minute, until the given test holds.
wait_until() {
    local what=$1 tries
    shift
    for ((tries = 0; tries < 600; tries++)); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
}

shown_windows_are() { [ "$(titled_windows | wc -l)" -eq "$1" ]; }

window_shot() { import -window "$1" "$2"; }

# Photographs the window until two shots in a row agree: it has painted what it had to.
settled_shot() {
    local window=$1 shot=$2
    window_shot "$window" "$shot"
    window_shot "$window" "$shot.next.png"
    until compare -metric AE "$shot" "$shot.next.png" null: 2>/dev/null; do
        mv "$shot.next.png" "$shot"
        window_shot "$window" "$shot.next.png"
    done
    rm "$shot.next.png"
}

differs_from() {
    window_shot "$1" "$3"
    ! compare -metric AE "$2" "$3" null: 2>/dev/null
}

wine "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

wait_until "no window titled Ferrowid appeared" shown_windows_are 1
window=$(titled_windows | head -n 1)
settled_shot "$window" "$shots/before-key.png"  # the first paint, schematic included
import -window root "$shots/default-design.png"

# Focus starts on the WFS scroll bar; Tab goes to Robc and selects its text, which a key replaces.
xdotool windowactivate --sync "$window"
xdotool key --window "$window" Tab 7
wait_until "a key into Robc left the window unchanged" \
    differs_from "$window" "$shots/before-key.png" "$shots/after-key.png"

# Emptied, Robc is no number: one error box over the window.
xdotool key --window "$window" BackSpace
wait_until "no error box appeared" shown_windows_are 2
box=$(titled_windows | grep -vx "$window" | head -n 1)
settled_shot "$box" "$shots/error-box-alone.png"
import -window root "$shots/error-box.png"
xdotool windowactivate --sync "$box" key Return
wait_until "the error box did not close with Enter" shown_windows_are 1

program_ended() { ! kill -0 "$pid" 2>/dev/null; }
xdotool windowactivate --sync "$window" key alt+z
wait_until "Alt+Z did not end the program" program_ended
trap - EXIT
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "program_under_wine: window, values, error box and Alt+Z as expected; shots in $shots"
