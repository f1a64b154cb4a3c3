#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CI stage: the release, and the same commit giving the same bytes. scripts/release.sh makes the
# release folder from the first build, the one the tests ran (the package stage's build folder
# and the windows stage's; up-to-date builds only pack), and its checksums must verify. Then
# the release's source tarball is unpacked elsewhere and built once more with CONTRIBUTING.md's
# commands (and Ninja), at another time, in another time zone, with another umask and locale, without
# ccache and without the first build's objects (only the Windows and web toolkits are reused): its
# Debian package, zip, installer and web page's zip must be byte for byte the release's, and the
# picture generators, run over the unpacked sources, must give the files it holds. For any file that
# differs, diffoscope reports what differs, and the stage fails. The rebuild must have used the
# packages the release's buildinfo names: where one moved, the stage names it rather than
# comparing bytes that were bound to differ.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

release=$(mktemp -d /tmp/ferrowid-release.XXXXXX)
again=$(mktemp -d /tmp/ferrowid-again.XXXXXX)
trap 'rm -rf "$release" "$again"' EXIT
FERROWID_RELEASE_DIR=$release bash "$root/scripts/release.sh"
(cd "$release" && sha256sum --quiet -c SHA256SUMS)
echo "release made from the first build, checksums verified ($SECONDS s)"

SOURCE_DATE_EPOCH=$(source_date_epoch)
export SOURCE_DATE_EPOCH
tar -xzf "$release"/ferrowid-*.tar.gz -C "$again"
source=$(echo "$again"/ferrowid-*)
(
    umask 077
    export LC_ALL=pl_PL.UTF-8 TZ=Pacific/Kiritimati CCACHE_DISABLE=1
    unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
    cd "$source"
    # CONTRIBUTING.md's build commands with the picture generators, and Ninja as for the first
    # build: the generator decides the folder each compile runs in, which the debug information
    # records.
    cmake -S . -B build -G Ninja -DFERROWID_PICTURE_TOOLS=ON >/dev/null
    cmake --build build --target package >build.log 2>&1 || { cat build.log; exit 1; }
    cmake --build build --target pictures_in_source >/dev/null
    bash scripts/windows/package.sh >/dev/null
    bash scripts/web/package.sh >/dev/null
)
echo "built again from the tarball ($SECONDS s)"

# The README's commands record nothing: the rebuild used what is installed now.
build_package_versions native >"$source/build/built-with"
build_package_versions windows >"$source/build-windows/built-with"
build_package_versions web >"$source/build-web-page/built-with"
buildinfo_file=$(basename "$release"/ferrowid-*.buildinfo)
version=${buildinfo_file#ferrowid-}
version=${version%.buildinfo}
moved=$(versions_moved <(grep -v '^#' "$release/$buildinfo_file") \
    <(buildinfo "$version" "$source/build" "$source/build-windows" "$source/build-web-page" |
        grep -v '^#'))
if [ -n "$moved" ]; then
    echo "The rebuild used other packages than the release (ferrowid-$version.buildinfo):" >&2
    echo "$moved" >&2
    exit 1
fi
echo "the rebuild used the packages the release's buildinfo names"

different=0
compare() {
    if cmp -s "$1" "$2"; then
        echo "same: ${1#"$3"/}"
    else
        echo "DIFFERENT: $1 and $2"
        diffoscope --text - "$1" "$2" || true
        different=1
    fi
}
for file in "$source"/build/ferrowid_*.deb "$source"/build-windows/package/ferrowid-* \
    "$source"/build-web-page/package/ferrowid-*.zip; do
    compare "$release/$(basename "$file")" "$file" "$release"
done
# The generators wrote their files into the unpacked resources/ anew.
while read -r path; do
    compare "$root/$path" "$source/$path" "$root"
done < <(cd "$root" && git ls-files resources | grep -E '\.(jpg|ico|png|svg)$')
[ "$different" -eq 0 ]
