#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test, headless; then the stages of scripts/ci, each of which
# proves the program somewhere else than this build. Every stage's packages are installed by the
# set-up, before the first compile; the run fails at its end if any package moved after it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j2

# The Windows toolkit (scripts/windows/toolkit.sh) takes most of a run on a machine that has
# neither built it nor restored it from a cache (see .ci/run). It then builds in the background
# at the lowest priority from here on, on the CPU time the other stages leave, and the windows
# stage, which comes after every other but reproducible, waits for it. Its sources come first.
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
    bash "$root/scripts/ci/$stage.sh"
    echo "== $stage passed in $((SECONDS - start)) s"
done

moved=$(packages_moved_since "$build_dir/installed-at-first-compile")
if [ -n "$moved" ]; then
    echo "Packages moved during the run, after the first compile; its objects may not be what the" >&2
    echo "later stages built against. Every stage's packages belong in scripts/stage_packages.sh:" >&2
    echo "$moved" >&2
    exit 1
fi
echo "== no package was installed, removed or upgraded after the first compile"
