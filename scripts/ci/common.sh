# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the CI stages: the repository root, root rights for installs, and packages. The
# stages' own packages are listed and installed by scripts/test.sh, which runs them.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

can_be_root() {
    [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages (name or name:arch) that are not installed yet, adding the foreign
# architectures they name. Without root and sudo it stops at once with the one line an
# administrator needs, rather than failing halfway.
ensure_packages() {
    local missing=() package arch
    for package in "$@"; do
        arch=${package#*:}
        if [ "$arch" != "$package" ] && [ "$arch" != "$(dpkg --print-architecture)" ] &&
            ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
            can_be_root || { echo "Not root and no sudo: as root, run: dpkg --add-architecture $arch" >&2; exit 1; }
            as_root dpkg --add-architecture "$arch"
        fi
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        if ! can_be_root; then
            echo "Not root and no sudo: as root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        # Another install may hold apt's locks for a while: wait for it rather than fail.
        as_root apt-get -o DPkg::Lock::Timeout=900 update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install \
            -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# Configures and builds one build directory of calc and its tests with the given options; the
# tests need no heavy optimisation, and -O1 compiles in about half the time of -O3.
build_calc_tests() {
    local dir=$1
    shift
    cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE=-O1 -DCMAKE_CXX_FLAGS_RELEASE=-O1 \
        -DFERROWID_GUI=OFF -DBUILD_TESTING=ON -DFERROWID_BENCH=OFF "$@" >/dev/null
    cmake --build "$root/$dir"
}

# The time every packed file carries, so that the same commit gives the same bytes: the last
# commit's time in a git checkout, otherwise (an unpacked source tarball) the newest changelog
# entry's date.
source_date_epoch() {
    if [ -e "$root/.git" ]; then
        git -C "$root" log -1 --format=%ct
    else
        date -d "$(sed -n 's/^ -- .*>  //p' "$root/CHANGELOG" | head -n 1)" +%s
    fi
}
