#!/usr/bin/env bash
# CI stage: the same commit gives the same bytes. The first build's artefacts are the package
# stage's Debian package and the windows stage's program, zip and installer (made here when
# missing). The commit is then built once more from a fresh clone, in other folders, at another
# time, in another time zone, with another umask and locale, and without ccache or the first
# build's objects; only the Windows toolkit is reused. The second build also runs the picture
# generators over its own sources. Every artefact must be byte for byte the first one; for any
# that is not, diffoscope reports what differs and the stage fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages diffoscope strip-nondeterminism
build_dir=${FERROWID_BUILD_DIR:-$root/build}
windows_dir=$root/build-windows
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(source_date_epoch)}

if ! ls "$build_dir"/ferrowid_*.deb >/dev/null 2>&1; then
    cmake --build "$build_dir" --target package >"$build_dir/package.log" 2>&1 ||
        { cat "$build_dir/package.log"; exit 1; }
fi
if [ ! -d "$windows_dir/package" ]; then
    FERROWID_WINDOWS_BUILD_DIR=$windows_dir bash "$root/scripts/windows/package.sh"
fi

again=$(mktemp -d /tmp/ferrowid-again.XXXXXX)
trap 'rm -rf "$again"' EXIT
git clone -q --no-checkout "$root" "$again/source"
git -C "$again/source" checkout -q --detach "$(git -C "$root" rev-parse HEAD)"

# Another umask, locale and time zone; no compiler cache.
(
    umask 077
    export LC_ALL=pl_PL.UTF-8 TZ=Pacific/Kiritimati CCACHE_DISABLE=1
    unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
    cmake -S "$again/source" -B "$again/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFERROWID_GUI=ON -DFERROWID_PICTURE_TOOLS=ON >/dev/null
    cmake --build "$again/build" --target package >"$again/package.log" 2>&1 ||
        { cat "$again/package.log"; exit 1; }
    cmake --build "$again/build" --target pictures_in_source >/dev/null
    FERROWID_WINDOWS_BUILD_DIR=$again/build-windows \
        bash "$again/source/scripts/windows/package.sh" >/dev/null
)

different=0
compare() {
    if cmp -s "$1" "$2"; then
        echo "same: $(basename "$1")"
    else
        echo "DIFFERENT: $1 and $2"
        diffoscope --text - "$1" "$2" || true
        different=1
    fi
}
compare "$build_dir"/ferrowid_*.deb "$again"/build/ferrowid_*.deb
for file in "$windows_dir"/package/*; do
    compare "$file" "$again/build-windows/package/$(basename "$file")"
done
# The generators wrote into the second clone's resources/: they must have left it unchanged.
while read -r _ path; do
    compare "$root/$path" "$again/source/$path"
done < <(git -C "$again/source" status --porcelain -- resources)
[ "$different" -eq 0 ]
