#!/usr/bin/env bash
# Runs a Windows console program under Wine, headless: a private Wine prefix (made on first
# use) and no Wine diagnostics. The environment passes through, so LC_ALL sets the Windows
# user locale. No X display, unless FERROWID_WINE_DISPLAY=1: window tests on Windows' own
# platform draw on one.
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/ferrowid-wine-$(id -u)}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no .NET or Gecko installer prompts
if [ "${FERROWID_WINE_DISPLAY:-}" != 1 ]; then
    unset DISPLAY
fi
exec wine "$@"
