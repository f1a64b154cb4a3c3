#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test, headless; then the stages of scripts/ci, each of which
# proves the program somewhere else than this build.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j2

source "$root/scripts/stage_packages.sh"

# The Windows toolkit (scripts/windows/toolkit.sh) takes most of a run on a machine that has
# neither built it nor restored it from a cache (see .ci/run). It then builds in the background
# at the lowest priority from here on, on the CPU time the other stages leave, and the windows
# stage, which comes after every other but reproducible, waits for it. Its apt work comes first.
if ! bash "$root/scripts/windows/toolkit.sh" --cached >/dev/null; then
    # shellcheck disable=SC2086 # a list of package names
    ensure_packages ${stage_packages[windows]}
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
