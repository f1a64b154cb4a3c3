#!/usr/bin/env bash
# calc and its tests cross-built for Windows with MinGW-w64 and run under Wine, whose user
# locale (Polish, from LC_ALL) gives the decimal separator.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages g++-mingw-w64-x86-64-posix wine wine64 googletest
WINEPREFIX=$(mktemp -d)
export WINEPREFIX
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
build_calc_tests build-mingw -DCMAKE_TOOLCHAIN_FILE="$root/cmake/x86_64-w64-mingw32.cmake"
# One test at a time: processes of one Wine prefix share its registry, where each rewrites the
# user's locale settings from its own LC_ALL when it starts. C makes the user locale US English;
# the golden table's test sets Polish for itself.
LC_ALL=C ctest --test-dir "$root/build-mingw" --output-on-failure -j1
