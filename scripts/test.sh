#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test, headless; then the stages of scripts/ci, each of which
# proves the program somewhere else than this build.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j2

# The stages in the order they run, with what each installs beyond the native tests' packages,
# what it needs root for beyond installing, and what it keeps in ~/.cache/ferrowid between runs.
#
# stage      | proves                                              | root for         | cache
# soft       | the MPFR emulation passes calc's tests and golden   | -                | -
# aarch64    | the same, cross-built for aarch64, under qemu       | -                | -
# sanitizers | every test under AddressSanitizer and UBSan (clang) | -                | -
# fuzz       | the libFuzzer targets, 25 s each from the corpus    | -                | -
# package    | every file's licence is known (reuse lint); the     | debootstrap,     | the clean root,
#            | .deb passes lintian, installs and runs on a clean   | chroot, mounts   | apt's downloads
#            | Debian 12 root                                      |                  |
# web        | calc's tests and golden in WebAssembly under Node;  | -                | GMP, MPFR for wasm
#            | the web page in headless Chromium                   |                  |
# windows    | ferrowid.exe, zip and installer; every test under   | -                | the Windows
#            | Wine                                                |                  | toolkit
# reproducible | the release folder; its tarball, built again      | -                | -
#            | elsewhere, gives the same .deb, zip and installer   |                  |
declare -A stage_packages=(
    [soft]=""
    [aarch64]="g++-aarch64-linux-gnu qemu-user googletest libmpfr-dev:arm64 libgmp-dev:arm64"
    [sanitizers]="clang-14 libclang-rt-14-dev"
    [fuzz]="clang-14 libclang-rt-14-dev"
    [package]="debootstrap lintian dpkg-dev reuse strip-nondeterminism"
    [web]="emscripten nodejs chromium python3-fonttools python3-brotli fonts-liberation2"
    [windows]="g++-mingw-w64-x86-64-posix wine wine64 fonts-wine googletest nsis zip xvfb xauth
               openbox xdotool imagemagick strip-nondeterminism"
    [reproducible]="diffoscope strip-nondeterminism emscripten nodejs python3-fonttools python3-brotli zip"
)
stages=(soft aarch64 sanitizers fuzz package web windows reproducible)

# The Windows toolkit (scripts/windows/toolkit.sh) takes most of a run on a machine that has
# neither built it nor restored it from a cache (see .ci/run). It then builds in the background
# at the lowest priority from here on, on the CPU time the other stages leave, and the windows
# stage, the last, waits for it. Its apt work comes first.
if ! bash "$root/scripts/windows/toolkit.sh" --cached >/dev/null; then
    bash "$root/scripts/windows/toolkit.sh" --fetch
    echo "== the Windows toolkit builds in the background"
    setsid nice -n 19 bash "$root/scripts/windows/toolkit.sh" >/dev/null 2>&1 &
    toolkit_build=$!
    trap 'kill -- -$toolkit_build 2>/dev/null || true' EXIT
fi

for stage in "${stages[@]}"; do
    echo "== $stage"
    start=$SECONDS
    # shellcheck disable=SC2086 # a list of package names
    ensure_packages ${stage_packages[$stage]}
    bash "$root/scripts/ci/$stage.sh"
    echo "== $stage passed in $((SECONDS - start)) s"
done
