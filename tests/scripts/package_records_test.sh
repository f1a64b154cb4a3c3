#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The scripts' package records: what moved between two lists of versions, and a build folder
# built again from clean when the packages it was built against moved (Ninja would not see it).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/ci/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {
    local name=$1 expected=$2 actual=$3
    if [ "$expected" = "$actual" ]; then
        echo "ok: $name"
    else
        printf 'FAILED: %s\n  expected: %s\n  actual:   %s\n' "$name" "$expected" "$actual"
        failures=$((failures + 1))
    fi
}

# versions_moved: one line for each package installed, removed or changed, none for the rest.
printf '%s\n' "libc6 2.36-9+deb12u14" "nsis 3.08-3" "perl 5.36.0-7+deb12u2" "zip 3.0-13" >"$work/before"
printf '%s\n' "diffoscope 242" "libc6 2.36-9+deb12u15" "perl 5.36.0-7+deb12u2" "zip 3.0-13" >"$work/after"
expect "installed, removed and changed are named" \
    "$(printf '%s\n' "installed: diffoscope 242" "changed: libc6 2.36-9+deb12u14 -> 2.36-9+deb12u15" "removed: nsis 3.08-3")" \
    "$(versions_moved "$work/before" "$work/after")"
expect "the same lists name nothing" "" "$(versions_moved "$work/before" "$work/before")"

# build_against_installed, with the installed versions and cmake played by the test.
installed="libc6-dev 2.36-9+deb12u14"
build_package_versions() { echo "$installed"; }
cmake() { echo "cmake $*" >>"$work/cmake.log"; }
folder=$work/build
mkdir -p "$folder"
run_build() {
    : >"$work/cmake.log"
    build_against_installed native "$folder" --target package 2>"$work/said"
}
run_build
expect "a new folder is built without cleaning" "cmake --build $folder --target package" \
    "$(cat "$work/cmake.log")"
expect "the folder records what it was built against" "$installed" "$(cat "$folder/built-with")"
run_build
expect "the same packages: built as it is" "cmake --build $folder --target package" \
    "$(cat "$work/cmake.log")"
installed="libc6-dev 2.36-9+deb12u15"
run_build
expect "a moved package: cleaned, then built" \
    "$(printf '%s\n' "cmake --build $folder --target clean" "cmake --build $folder --target package")" \
    "$(cat "$work/cmake.log")"
expect "the moved package is named" "changed: libc6-dev 2.36-9+deb12u14 -> 2.36-9+deb12u15" \
    "$(grep '^changed' "$work/said")"
expect "the record follows the new build" "$installed" "$(cat "$folder/built-with")"
rm "$folder/built-with"
touch "$folder/.ninja_log"
run_build
expect "objects against unknown packages: cleaned, then built" \
    "$(printf '%s\n' "cmake --build $folder --target clean" "cmake --build $folder --target package")" \
    "$(cat "$work/cmake.log")"
cmake() { return 1; }
run_build || true
expect "a failed build leaves no record" "no record" "$([ -f "$folder/built-with" ] && echo record || echo no record)"

# buildinfo: each folder's record under its kind, sorted.
for kind in native windows web; do
    mkdir -p "$work/$kind"
    echo "cmake 3.25.1-1" >"$work/$kind/built-with"
done
echo "windows-toolkit 27c9756a1f90734e" >>"$work/windows/built-with"
expect "buildinfo lists every build's packages" \
    "$(printf '%s\n' "# Ferrowid 1.0: the packages its builds used, as kind/package version" \
        "native/cmake 3.25.1-1" "web/cmake 3.25.1-1" "windows/cmake 3.25.1-1" \
        "windows/windows-toolkit 27c9756a1f90734e")" \
    "$(buildinfo 1.0 "$work/native" "$work/windows" "$work/web")"

[ "$failures" -eq 0 ]
