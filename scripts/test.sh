#!/usr/bin/env bash
# Sets up, builds and runs every test, headless; then the other stages of scripts/ci: the MPFR
# emulation on x86-64, aarch64 under qemu, Windows under Wine (calc alone, then the whole program
# where its toolkit is built), the sanitizers, fuzzing, and the Debian package installed and
# started on a clean Debian 12.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j2

for stage in soft aarch64 mingw windows sanitizers fuzz package; do
    echo "== $stage"
    start=$SECONDS
    bash "$root/scripts/ci/$stage.sh"
    echo "== $stage passed in $((SECONDS - start)) s"
done
