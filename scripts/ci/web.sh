#!/usr/bin/env bash
# calc and its tests compiled to WebAssembly with Emscripten, run under Node: the emulated
# extended format on GMP's 32-bit limbs passes every calc test and the golden table bit for bit.
# GMP and MPFR for WebAssembly come from scripts/web/toolkit.sh, built once and then cached.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$root/scripts/web/emscripten_env.sh"
prefix=$(bash "$root/scripts/web/toolkit.sh" | tail -n 1)
build_calc_tests build-web -DCMAKE_TOOLCHAIN_FILE="$root/cmake/wasm32-emscripten.cmake" \
    -DFERROWID_WEB_TOOLKIT="$prefix"
ctest --test-dir "$root/build-web" --output-on-failure -j2
