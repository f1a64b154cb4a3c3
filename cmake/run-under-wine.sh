#!/usr/bin/env bash
# Runs a Windows console program under Wine, headless: a private Wine prefix (made on first
# use) and no Wine diagnostics. The environment passes through, so LC_ALL sets the Windows
# user locale.
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/ferrowid-wine-$(id -u)}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no .NET or Gecko installer prompts
unset DISPLAY
exec wine "$@"
