#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program for 64-bit Windows: ferrowid.exe with its resources, the portable zip and the
# installer (scripts/windows/package.sh), then under Wine the installer installing and
# uninstalling, and on Xvfb the window's tests, the picture tests, calc's tests and the golden
# table, and the real ferrowid.exe driven from the keyboard.
# The static Qt it links (scripts/windows/toolkit.sh) is built on the machine's first run and
# reused by later ones.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=$root/build-windows
FERROWID_WINDOWS_BUILD_DIR=$build bash "$root/scripts/windows/package.sh" -DBUILD_TESTING=ON
cmake --build "$build"

# Two Wine prefixes: the installer's runs with no display, and the first program of a prefix
# fixes for all later ones whether its desktop has one.
prefixes=$(mktemp -d)
trap 'for p in "$prefixes"/*; do WINEPREFIX=$p wineserver -k 2>/dev/null || true; done
      rm -rf "$prefixes"' EXIT
WINEPREFIX=$prefixes/installer bash "$root/tests/windows/installer_under_wine.sh" \
    "$build"/package/ferrowid-*-setup.exe
export WINEPREFIX=$prefixes/tests
# One test at a time: the programs of one Wine prefix share its registry, where each rewrites
# the user's locale from its own LC_ALL when it starts. The window tests and the real program
# draw on the X display under a window manager, as on a desktop; without one, the window tests
# took ten times as long under Wine.
xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
    set -euo pipefail
    openbox >/dev/null 2>&1 &
    LC_ALL=C ctest --test-dir "$1" --output-on-failure -j1 --timeout 600
    bash "$2/tests/windows/program_under_wine.sh" "$1/ferrowid.exe" "$1/shots"
' windows-tests "$build" "$root"
