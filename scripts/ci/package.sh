#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CI stage: checks that every file states its licence (reuse lint), builds the Debian package
# from the build directory of scripts/setup.sh, checks it with lintian, then proves it on a
# clean Debian 12: a minimal root made by debootstrap from the apt source this machine uses gets
# the package through apt (so that its dependencies resolve), and the program must show its
# window under Xvfb there and end with exit code 0 on Alt+Z.
#
# The root is kept in ~/.cache/ferrowid, keyed by suite, source and package list, and every run
# works on a throw-away overlay of it; the packages apt fetches are kept there too.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build_dir=${FERROWID_BUILD_DIR:-$root/build}

cache=${XDG_CACHE_HOME:-$HOME/.cache}/ferrowid

# The package, made and checked by the one who runs the stage; the clean root below needs root
# (debootstrap, chroot, mounts), so without it the rest of the stage runs again through sudo.
if [ -z "${FERROWID_DEB:-}" ]; then
    # Every file of the project states its licence and copyright.
    reuse --root "$root" lint >"$build_dir/reuse.log" || { cat "$build_dir/reuse.log"; exit 1; }
    echo "reuse lint passed ($SECONDS s)"
    rm -f "$build_dir"/ferrowid_*.deb
    build_against_installed native "$build_dir" --target package >"$build_dir/package.log" 2>&1 ||
        { cat "$build_dir/package.log"; exit 1; }
    FERROWID_DEB=$(ls "$build_dir"/ferrowid_*.deb)
    echo "built $(basename "$FERROWID_DEB") ($SECONDS s)"
    dpkg-deb --field "$FERROWID_DEB" Depends

    # lintian: no errors and no warnings (docs/packaging.md explains the remaining remarks).
    lintian --fail-on error,warning "$FERROWID_DEB"
    echo "lintian passed ($SECONDS s)"

    if [ "$(id -u)" -ne 0 ]; then
        can_be_root || { echo "Not root and no sudo: the clean-root check needs root" >&2; exit 1; }
        exec sudo FERROWID_DEB="$FERROWID_DEB" XDG_CACHE_HOME="${cache%/ferrowid}" bash "$0"
    fi
fi
deb=$FERROWID_DEB

# The first Debian source of this machine's apt, in one-line or deb822 form.
mirror=$(
    { grep -hE '^deb ' /etc/apt/sources.list 2>/dev/null | awk '{print $2}'
      grep -hE '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}'
    } | grep -v security | head -n 1
)
suite=bookworm
# Only what the check needs beside the package: the X server, its authority file and xdotool.
tools=xvfb,xauth,xdotool
key=$(echo "$suite $mirror $tools" | sha256sum | cut -c1-12)
base=$cache/debian-$suite-$key
archives=$cache/apt-archives-$suite
mkdir -p "$cache" "$archives/partial"

if [ ! -e "$base/.complete" ]; then
    echo "making the $suite root from $mirror (kept in $base)"
    rm -rf "$base.tmp"
    debootstrap --variant=minbase --include="$tools" "$suite" "$base.tmp" "$mirror" >/dev/null
    rm -rf "$base.tmp/var/cache/apt/archives/"*.deb
    touch "$base.tmp/.complete"
    rm -rf "$base"
    mv "$base.tmp" "$base"
fi

# A throw-away layer over the kept root; everything below is undone on the way out.
work=$(mktemp -d)
mounted=()
cleanup() {
    local index
    for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
        umount "${mounted[$index]}" 2>/dev/null || umount -l "${mounted[$index]}"
    done
    rm -rf "$work"
}
trap cleanup EXIT
mount_in() {
    mount "$@"
    mounted+=("${*: -1}")
}
mkdir -p "$work/upper" "$work/work" "$work/root"
chroot_dir=$work/root
mount_in -t overlay overlay \
    -o "lowerdir=$base,upperdir=$work/upper,workdir=$work/work" "$chroot_dir"
mount_in -t proc proc "$chroot_dir/proc"
mount_in --bind /dev "$chroot_dir/dev"
mount_in --bind /dev/pts "$chroot_dir/dev/pts"
mount_in -t tmpfs tmpfs "$chroot_dir/tmp"
mount_in --bind "$archives" "$chroot_dir/var/cache/apt/archives"
cp "$deb" "$chroot_dir/tmp/"

in_root() {
    chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}
# The root's package lists come from its making; when the archive has moved on since, apt fails
# to fetch, and the lists are read anew once.
install_package() {
    in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        -o Dpkg::Options::=--force-unsafe-io "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1
}
if ! install_package; then
    in_root apt-get update -qq
    install_package || { cat "$work/apt.log"; exit 1; }
fi
echo "installed in the clean root ($SECONDS s)"

# Start the program, wait for its window by title, focus it, press Alt+Z and collect its code;
# a program that does not end is stopped after two minutes, which fails the stage.
in_root xvfb-run -a --server-args='-screen 0 800x640x24' sh -c '
    timeout 120 ferrowid &
    program=$!
    window=$(timeout 60 xdotool search --sync --name "^Ferrowid\$" | head -n 1)
    [ -n "$window" ] || { echo "no Ferrowid window appeared"; kill $program; exit 1; }
    echo "window $window: $(xdotool getwindowname "$window")"
    xdotool windowfocus --sync "$window"
    xdotool key alt+z
    code=0
    wait $program || code=$?
    echo "ferrowid ended with exit code $code"
    exit $code
'
