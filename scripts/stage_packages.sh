#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/setup.sh and the commands that build one stage's product alone: the one
# table of what each stage needs installed. The test command's set-up installs every stage's
# packages in one go before its first compile; the stages and toolkits install nothing.
#
# The stages in the order they run, with what each needs beyond the native tests' packages (its
# toolkit's too), what it needs root for beyond installing, and what it keeps in
# ~/.cache/ferrowid between runs.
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
# A stage's packages are those of its build (*_build, which the commands that build alone,
# scripts/web.sh and scripts/windows/package.sh, install) and of its tests.
declare -A stage_packages=(
    [web_build]="emscripten nodejs libgmp-dev libmpfr-dev gcc make m4 dpkg-dev cmake ninja-build
                 python3 python3-fonttools python3-brotli fonts-liberation2 node-jsdom"
    [windows_build]="g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools
                     libjpeg62-turbo-dev cmake ninja-build nasm perl ccache dpkg-dev xz-utils nsis
                     zip strip-nondeterminism"
    [soft]=""
    [aarch64]="g++-aarch64-linux-gnu qemu-user googletest libmpfr-dev:arm64 libgmp-dev:arm64"
    [sanitizers]="clang-14 libclang-rt-14-dev"
    [fuzz]="clang-14 libclang-rt-14-dev"
    [package]="debootstrap lintian dpkg-dev reuse strip-nondeterminism"
    [reproducible]="diffoscope strip-nondeterminism zip"
)
stage_packages[web]="${stage_packages[web_build]} chromium poppler-utils"
# The release holds the page too.
stage_packages[reproducible]+=" ${stage_packages[web_build]}"
stage_packages[windows]="${stage_packages[windows_build]} wine wine64 fonts-wine googletest xvfb
                         xauth openbox xdotool imagemagick"
stages=(soft aarch64 sanitizers fuzz package web windows reproducible)
# The page's tests run on npm, which NodeSource's nodejs carries and Debian's does not; Debian's
# npm package would conflict with NodeSource's.
command -v npm >/dev/null || stage_packages[web]+=" npm"
