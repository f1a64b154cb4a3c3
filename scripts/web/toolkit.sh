#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the WebAssembly toolkit calc/ links with in the browser: static GMP and MPFR compiled
# with Emscripten from Debian's source packages of the versions this host runs, so that the
# WebAssembly build does the arithmetic of the same library versions the native one does. The
# result is installed once into a directory named by a hash of everything that shapes it; a
# later run finds it and only prints it.
#
# Prints the installed prefix on the last line of standard output. The build log goes to
# <cache>/web-toolkit/<hash>.log, with the CPU seconds it took at its end. With --cached it only
# prints the prefix if it is built already, and otherwise fails without building. With --key it
# only prints the key, the name a cache of the prefix goes by, and installs nothing. The packages
# it builds with are the web stage's in scripts/stage_packages.sh.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../ci/common.sh"

mode=${1:-}
source "$root/scripts/web/emscripten_env.sh"

cache=${FERROWID_CACHE:-$HOME/.cache/ferrowid}/web-toolkit
# The host's own architecture: another one's packages (arm64, for the aarch64 build) may be
# installed beside them.
host=$(dpkg --print-architecture)
gmp_version=$(package_version source:Version "libgmp-dev:$host")
mpfr_version=$(package_version source:Version "libmpfr-dev:$host")
emscripten_version=$(package_version Version emscripten)

# Debian's GMP tarball has its manual taken out; its build must not look for the folder.
gmp_fixes=(
    's| doc/Makefile||' configure
    's|^\(SUBDIRS = .*\) doc$|\1|' Makefile.in
)
# Portable C throughout: no assembly, GMP's 32-bit limbs of its generic code, static only.
gmp_options=(
    --host=none --disable-assembly --enable-static --disable-shared ABI=standard CC_FOR_BUILD=gcc
)
mpfr_options=(--host=wasm32-unknown-emscripten --enable-static --disable-shared)

key=$(toolkit_key "gmp $gmp_version" "mpfr $mpfr_version" "emscripten $emscripten_version" \
    "${gmp_fixes[@]}" "${gmp_options[@]}" "${mpfr_options[@]}")
claim_toolkit "web toolkit" "$cache" "$key" "$mode"

# Runs where errexit does not hold (the condition of an if), so every step says when it fails.
build() {
    rm -rf "$work" && mkdir -p "$work" && cd "$work" &&
        apt-get source -q "gmp=$gmp_version" "mpfr4=$mpfr_version" || return 1
    local gmp_source mpfr_source i
    gmp_source=$(find "$work" -maxdepth 1 -type d -name 'gmp-*')
    mpfr_source=$(find "$work" -maxdepth 1 -type d -name 'mpfr4-*')
    for ((i = 0; i < ${#gmp_fixes[@]}; i += 2)); do
        sed -i "${gmp_fixes[i]}" "$gmp_source/${gmp_fixes[i + 1]}" || return 1
    done
    if grep -q '^ac_config_files=.* doc/Makefile' "$gmp_source/configure" ||
        grep -q '^SUBDIRS = .* doc$' "$gmp_source/Makefile.in"; then
        echo "GMP's build still looks for its manual: the source fixes no longer apply" >&2
        return 1
    fi

    cd "$gmp_source" &&
        emconfigure ./configure --prefix="$prefix" "${gmp_options[@]}" &&
        emmake make -j"$(nproc)" &&
        emmake make install || return 1

    cd "$mpfr_source" &&
        emconfigure ./configure --prefix="$prefix" --with-gmp="$prefix" "${mpfr_options[@]}" &&
        emmake make -j"$(nproc)" &&
        emmake make install
}

rm -f "$log"  # a new log for each attempt
build_toolkit "web toolkit" build
