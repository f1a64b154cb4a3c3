#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers (clang, libFuzzer, ASan, UBSan) and runs each for a bounded time from the
# committed seed corpus; new inputs go to a scratch directory, not into the repository.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
seconds=${FERROWID_FUZZ_SECONDS:-25}
cmake -S "$root/fuzz" -B "$root/build-fuzz" -G Ninja -DCMAKE_C_COMPILER=clang-14 \
    -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$root/build-fuzz"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for fuzzer in number_text recalculation_pass; do
    mkdir -p "$scratch/$fuzzer"
    if ! "$root/build-fuzz/${fuzzer}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$scratch/" "$scratch/$fuzzer" "$root/fuzz/corpus/$fuzzer" \
        >"$scratch/$fuzzer.log" 2>&1; then
        tail -n 60 "$scratch/$fuzzer.log" >&2
        echo "the $fuzzer fuzzer failed" >&2
        exit 1
    fi
    echo "$fuzzer: $(grep -o 'number_of_executed_units: *[0-9]*' "$scratch/$fuzzer.log")"
done
