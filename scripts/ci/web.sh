#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# calc and its tests compiled to WebAssembly with Emscripten, run under Node: the emulated
# extended format on GMP's 32-bit limbs passes every calc test and the golden table bit for bit.
# Then the web page, as scripts/web.sh builds it: its font's names and licence, and the page in
# headless Chromium driven by puppeteer-core.
# GMP and MPFR for WebAssembly come from scripts/web/toolkit.sh, built once and then cached.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$root/scripts/web/emscripten_env.sh"
prefix=$(bash "$root/scripts/web/toolkit.sh" | tail -n 1)
build_calc_tests build-web -DCMAKE_TOOLCHAIN_FILE="$root/cmake/wasm32-emscripten.cmake" \
    -DFERROWID_WEB_TOOLKIT="$prefix" -DFERROWID_WEB_PAGE=OFF
ctest --test-dir "$root/build-web" --output-on-failure -j2

site=$(bash "$root/scripts/web.sh" --build-only | tail -n 1)
FERROWID_WEB_SITE=$site /usr/bin/python3 "$root/tests/web/served_font_test.py"
# The driver and axe-core as the lock file pins them; Debian's Chromium, not a downloaded one.
(cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
(cd "$root/tests/web" && FERROWID_WEB_SITE=$site node --test)
