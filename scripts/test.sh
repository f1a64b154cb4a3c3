#!/usr/bin/env bash
# Sets up, builds and runs every test, headless; then the other stages of scripts/ci: the MPFR
# emulation on x86-64, aarch64 under qemu, the sanitizers, fuzzing, the Debian
# package installed and started on a clean Debian 12, and the whole program for Windows.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j2

# The Windows toolkit (scripts/windows/toolkit.sh) takes most of a run on a machine that has not
# built it yet. It builds in the background at the lowest priority from here on, on the CPU time
# the other stages leave, and the windows stage, the last, waits for it. Its apt work comes first.
if ! bash "$root/scripts/windows/toolkit.sh" --cached >/dev/null; then
    bash "$root/scripts/windows/toolkit.sh" --fetch
    echo "== the Windows toolkit builds in the background"
    setsid nice -n 19 bash "$root/scripts/windows/toolkit.sh" >/dev/null 2>&1 &
    toolkit_build=$!
    trap 'kill -- -$toolkit_build 2>/dev/null || true' EXIT
fi

for stage in soft aarch64 sanitizers fuzz package web windows; do
    echo "== $stage"
    start=$SECONDS
    bash "$root/scripts/ci/$stage.sh"
    echo "== $stage passed in $((SECONDS - start)) s"
done
