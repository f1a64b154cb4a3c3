#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds Ferrowid, then photographs it on a virtual X display under a window manager
# (so that the title bar with the program icon is in the picture). Writes ferrowid.png, or the
# path given as the first argument.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
output=$(realpath -m "${1:-$root/ferrowid.png}")

# Waits for the window manager's check window, then for the program's window, then until two
# photographs in a row agree, so that the picture shows the painted window in its frame.
xvfb-run --auto-servernum --server-args='-screen 0 800x640x24' bash -c '
    set -euo pipefail
    openbox >/dev/null 2>&1 &
    window_manager=$!
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done
    QT_QPA_PLATFORM=xcb "$1" &
    program=$!
    timeout 60 xdotool search --sync --onlyvisible --name "^Ferrowid\$" >/dev/null
    import -window root "$2"
    import -window root "$2.next.png"
    until compare -metric AE "$2" "$2.next.png" null: 2>/dev/null; do
        mv "$2.next.png" "$2"
        import -window root "$2.next.png"
    done
    rm "$2.next.png"
    kill "$program" "$window_manager"
' screenshot "$build_dir/app/ferrowid" "$output"
echo "$output"
