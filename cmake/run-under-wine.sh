#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows console program under Wine: a private Wine prefix (made on first use) and no
# Wine diagnostics. The environment passes through, so LC_ALL sets the Windows user locale.
# Window tests on Windows' own platform draw on the X display, where there is one; every
# program of a prefix must see the same one, as the first starts the prefix's desktop.
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/ferrowid-wine-$(id -u)}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no .NET or Gecko installer prompts

# Wine hands a Windows program none of the Unix environment's QT_* variables (scale factor,
# font resolution, platform), but it does hand on the user's environment in the registry: the
# QT_* variables of this environment go there, and those of an earlier program leave.
user_environment='HKCU\Environment'
while read -r name _; do
    [ -n "${!name+set}" ] || wine reg delete "$user_environment" /v "$name" /f >/dev/null
done < <(wine reg query "$user_environment" 2>/dev/null | tr -d '\r' | awk '$1 ~ /^QT_/ {print $1}')
while read -r name; do
    wine reg add "$user_environment" /v "$name" /d "${!name}" /f >/dev/null
done < <(compgen -e | grep '^QT_' || true)

exec wine "$@"
