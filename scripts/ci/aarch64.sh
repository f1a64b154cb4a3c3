#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# calc and its tests cross-built for 64-bit ARM (long double is quad there, so the MPFR
# emulation is used) and run under qemu-aarch64.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build_calc_tests build-aarch64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake"
ctest --test-dir "$root/build-aarch64" --output-on-failure -j2
