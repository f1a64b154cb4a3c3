#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of the checked-out commit into one folder, release/ (FERROWID_RELEASE_DIR moves
# it): the source tarball ferrowid-<version>.tar.gz, the Debian package, the Windows zip and
# installer, the web page's folder as ferrowid-<version>-web.zip, the versions of the packages its
# builds used as ferrowid-<version>.buildinfo, and SHA256SUMS over them.
#
# The package comes from the build folder of scripts/setup.sh (FERROWID_BUILD_DIR), the Windows
# files from scripts/windows/package.sh and the web page's zip from scripts/web/package.sh; each
# only packs when its build is up to date, and builds again from clean where its objects were made
# against other package versions than are installed now. A tree
# with changes that are not committed is refused: the tarball holds the commit, and the programs
# must be built from exactly that. Every file carries the commit's time, so a release made again
# from the same commit is the same bytes (the CI stage reproducible.sh checks it).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/ci/common.sh"
build_dir=${FERROWID_BUILD_DIR:-$root/build}
release=${FERROWID_RELEASE_DIR:-$root/release}

if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
    echo "release.sh: the tree has changes that are not committed; commit them first" >&2
    exit 1
fi
SOURCE_DATE_EPOCH=$(source_date_epoch)
export SOURCE_DATE_EPOCH

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
rm -f "$build_dir"/ferrowid_*.deb
# Which packages moved, if any, is said here; the build's own output goes to the log.
build_against_installed native "$build_dir" --target package 2>&1 >"$build_dir/package.log" ||
    { cat "$build_dir/package.log"; exit 1; }
bash "$root/scripts/windows/package.sh" >/dev/null
web_zip=$(bash "$root/scripts/web/package.sh" | tail -n 1)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")

rm -rf "$release"
mkdir -p "$release"
git -C "$root" archive --format=tar --prefix="ferrowid-$version/" HEAD |
    gzip -9n >"$release/ferrowid-$version.tar.gz"
cp "$build_dir"/ferrowid_"$version"_*.deb "$release/"
windows_build=${FERROWID_WINDOWS_BUILD_DIR:-$root/build-windows}
windows=$windows_build/package
cp "$windows/ferrowid-$version-windows-x86_64.zip" \
    "$windows/ferrowid-$version-windows-x86_64-setup.exe" "$release/"
cp "$web_zip" "$release/"
buildinfo "$version" "$build_dir" "$windows_build" "$(dirname "$(dirname "$web_zip")")" \
    >"$release/ferrowid-$version.buildinfo"
(cd "$release" && sha256sum -- * >SHA256SUMS)
echo "release $version in $release:"
cat "$release/SHA256SUMS"
