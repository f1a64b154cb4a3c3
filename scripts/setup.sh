#!/usr/bin/env bash
# Installs what building and testing Ferrowid needs on Debian 12, then configures and builds.
# Sourced by run.sh and test.sh; uses sudo for the system steps when not run as root.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${FERROWID_BUILD_DIR:-$root/build}

source "$root/scripts/ci/common.sh"

packages=(
    build-essential cmake ninja-build pkg-config clang-format
    qt6-base-dev libgl-dev
    libjpeg-dev libmpfr-dev
    libgtest-dev googletest libbenchmark-dev
    locales xvfb xauth imagemagick fonts-liberation2
    libfreetype-dev libfontconfig-dev desktop-file-utils openbox
    libx11-dev libxtst-dev
)
ensure_packages "${packages[@]}"

# The Polish locale, whose decimal separator is a comma, for the separator tests.
if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$'; then
    as_root sed -i 's/^# *\(pl_PL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
fi

# The options stated, so that a build directory configured otherwise by hand still tests all.
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFERROWID_GUI=ON -DBUILD_TESTING=ON -DFERROWID_BENCH=ON >/dev/null
cmake --build "$build_dir"
