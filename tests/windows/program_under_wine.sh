#!/usr/bin/env bash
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

wait_for_windows() {
    local count=$1 tries
    for ((tries = 0; tries < 120; tries++)); do
        [ "$(titled_windows | wc -l)" -ge "$count" ] && return 0
        sleep 0.5
    done
    fail "expected $count window(s) titled Ferrowid, saw $(titled_windows | wc -l)"
}

window_shot() { import -window "$1" "$2"; }

wine "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

wait_for_windows 1
window=$(titled_windows | head -n 1)
sleep 2  # the first paint, schematic included
import -window root "$shots/default-design.png"
window_shot "$window" "$shots/before-key.png"

# Focus starts on the WFS scroll bar; Tab goes to Robc and selects its text, which a key replaces.
xdotool windowactivate --sync "$window"
xdotool key --window "$window" Tab 7
sleep 1
window_shot "$window" "$shots/after-key.png"
changed=$(compare -metric AE "$shots/before-key.png" "$shots/after-key.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 0 ] || fail "a key into Robc left the window unchanged"

# Emptied, Robc is no number: one error box over the window.
xdotool key --window "$window" BackSpace
wait_for_windows 2
sleep 1
import -window root "$shots/error-box.png"
box=$(titled_windows | grep -vx "$window" | head -n 1)
xdotool windowactivate --sync "$box" key Return
sleep 1
[ "$(titled_windows | wc -l)" -eq 1 ] || fail "the error box did not close with Enter"

xdotool windowactivate --sync "$window" key alt+z
for ((tries = 0; tries < 60; tries++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "Alt+Z did not end the program"
trap - EXIT
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "program_under_wine: window, values, error box and Alt+Z as expected; shots in $shots"
