#!/usr/bin/env bash
# The MPFR emulation of the extended format, built and tested on x86-64 beside the hardware.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build_calc_tests build-soft -DFERROWID_SOFT_EXTENDED=ON
ctest --test-dir "$root/build-soft" --output-on-failure -j2
