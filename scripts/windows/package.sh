#!/usr/bin/env bash
# Builds ferrowid.exe for 64-bit Windows and packs what a Windows user gets: a portable zip
# holding the one static program file, and an installer with a Start-menu entry and an
# uninstaller. Both land in build-windows/package/ (FERROWID_WINDOWS_BUILD_DIR moves the build).
# The first run on a machine builds the toolkit too (see toolkit.sh), later runs reuse it.
# Arguments are passed on to CMake's configure step (CI adds -DBUILD_TESTING=ON).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../ci/common.sh"
ensure_packages nsis zip

toolkit=$(bash "$root/scripts/windows/toolkit.sh" | tail -n 1)
build=${FERROWID_WINDOWS_BUILD_DIR:-$root/build-windows}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/x86_64-w64-mingw32.cmake" \
    -DFERROWID_WINDOWS_TOOLKIT="$toolkit" "$@" >/dev/null
cmake --build "$build" --target ferrowid

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
package=$build/package
rm -rf "$package"
mkdir -p "$package"
# Qt puts a Windows build's programs at the top of the build folder.
x86_64-w64-mingw32-strip -o "$package/ferrowid.exe" "$build/ferrowid.exe"

zip_file=$package/ferrowid-$version-windows-x86_64.zip
(cd "$package" && zip -q -X "$zip_file" ferrowid.exe)
installer=$package/ferrowid-$version-windows-x86_64-setup.exe
makensis -V2 -DVERSION="$version" -DPROGRAM="$package/ferrowid.exe" \
    -DICON="$root/resources/ferrowid.ico" -DOUTFILE="$installer" "$root/scripts/windows/installer.nsi"

ls -l "$package/ferrowid.exe" "$zip_file" "$installer"
