#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The MPFR emulation of the extended format, built and tested on x86-64 beside the hardware.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build_calc_tests build-soft -DFERROWID_SOFT_EXTENDED=ON
ctest --test-dir "$root/build-soft" --output-on-failure -j2
