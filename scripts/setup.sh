#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Ferrowid needs on Debian 12, then configures and builds. Sourced by run.sh, which
# sets setup_for=run: only what building and running the program needs, and only the program;
# and by test.sh and screenshot.sh: everything, tests, benchmarks and every CI stage's tools too,
# in one install before the first compile, so that no later install can upgrade a library or
# header under objects already built. Uses sudo for the system steps when not run as root.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${FERROWID_BUILD_DIR:-$root/build}
setup_for=${setup_for:-test}

source "$root/scripts/ci/common.sh"

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev libjpeg-dev libxcb1-dev libfontconfig-dev
    qt6-translations-l10n
)
if [ "$setup_for" = test ]; then
    packages+=(
        fonts-liberation2
        clang-format libmpfr-dev libgtest-dev googletest libbenchmark-dev
        locales xvfb xauth imagemagick libfreetype-dev desktop-file-utils appstream openbox
        xdotool x11-utils dbus-daemon at-spi2-core python3-pyatspi
        libx11-dev libxtst-dev libxrandr-dev
    )
    source "$root/scripts/stage_packages.sh"
    # shellcheck disable=SC2206 # lists of package names
    for stage in "${stages[@]}"; do packages+=(${stage_packages[$stage]}); done
fi
ensure_packages "${packages[@]}"

if [ "$setup_for" = run ]; then
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFERROWID_GUI=ON -DBUILD_TESTING=OFF -DFERROWID_BENCH=OFF >/dev/null
    build_against_installed native "$build_dir" --target ferrowid
    return 0
fi

# The Polish locale, whose decimal separator is a comma, for the separator tests; Hebrew and
# Arabic, whose languages are written right to left, for the tests of the window's direction.
test_locales=(pl_PL.UTF-8 he_IL.UTF-8 ar_EG.UTF-8)
missing_locales=()
for name in "${test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qi "^${name%%.*}\.utf-\?8$" || missing_locales+=("$name")
done
if [ ${#missing_locales[@]} -gt 0 ]; then
    can_be_root || { echo "Not root and no sudo: as root, enable ${missing_locales[*]} in /etc/locale.gen and run locale-gen" >&2; exit 1; }
    for name in "${missing_locales[@]}"; do
        as_root sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
        grep -q "^${name} UTF-8" /etc/locale.gen || echo "${name} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    done
    as_root locale-gen >/dev/null
fi

# The options stated, so that a build directory configured otherwise by hand still tests all.
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFERROWID_GUI=ON -DBUILD_TESTING=ON -DFERROWID_BENCH=ON >/dev/null
# What is installed when the first compile starts; scripts/test.sh fails at its end when any
# package was installed, removed or upgraded since.
installed_packages >"$build_dir/installed-at-first-compile"
build_against_installed native "$build_dir"
