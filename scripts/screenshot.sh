#!/usr/bin/env bash
# Sets up and builds Ferrowid, then photographs it on a virtual X display under a window manager
# (so that the title bar with the program icon is in the picture). Writes ferrowid.png, or the
# path given as the first argument.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
output=$(realpath -m "${1:-$root/ferrowid.png}")

xvfb-run --auto-servernum --server-args='-screen 0 800x640x24' bash -c '
    openbox &
    window_manager=$!
    sleep 1
    QT_QPA_PLATFORM=xcb "$1" &
    program=$!
    sleep 2
    import -window root "$2"
    kill "$program" "$window_manager"
' screenshot "$build_dir/app/ferrowid" "$output"
echo "$output"
