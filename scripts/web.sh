#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page (build-web-page/web/site: the module, the page, the schematic, the icon, the
# font, the manifest and the service worker) and serves it on 127.0.0.1 until interrupted.
# FERROWID_WEB_PORT chooses the port (8080 by default). With --build-only it only builds and
# prints the folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/ci/common.sh"
source "$root/scripts/stage_packages.sh"
# shellcheck disable=SC2086 # a list of package names
ensure_packages ${stage_packages[web_build]}
source "$root/scripts/web/emscripten_env.sh"
prefix=$(bash "$root/scripts/web/toolkit.sh" | tail -n 1)

cmake -S "$root" -B "$root/build-web-page" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/wasm32-emscripten.cmake" -DFERROWID_WEB_TOOLKIT="$prefix" \
    -DFERROWID_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
build_against_installed web "$root/build-web-page"
site=$root/build-web-page/web/site
if [ "${1:-}" = --build-only ]; then
    echo "$site"
    exit 0
fi
port=${FERROWID_WEB_PORT:-8080}
echo "Ferrowid is served at http://127.0.0.1:$port/ (Ctrl+C ends)"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
