#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds ferrowid.exe for 64-bit Windows and packs what a Windows user gets: a portable zip
# holding the one static program file with the licences of all it contains, and an installer
# with a Start-menu entry and an uninstaller. Both land in build-windows/package/
# (FERROWID_WINDOWS_BUILD_DIR moves the build).
# The first run on a machine builds the toolkit too (see toolkit.sh), later runs reuse it.
# Arguments are passed on to CMake's configure step (CI adds -DBUILD_TESTING=ON).
#
# The same commit gives the same bytes: every time stamp is SOURCE_DATE_EPOCH (by default the
# last commit's time), the zip lists its entries in a fixed order, and the program file has
# no link time stamp (see cmake/reproducible.cmake).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../ci/common.sh"
source "$root/scripts/stage_packages.sh"
# shellcheck disable=SC2086 # a list of package names
ensure_packages ${stage_packages[windows_build]}

toolkit=$(bash "$root/scripts/windows/toolkit.sh" | tail -n 1)
build=${FERROWID_WINDOWS_BUILD_DIR:-$root/build-windows}
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(source_date_epoch)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/x86_64-w64-mingw32.cmake" \
    -DFERROWID_WINDOWS_TOOLKIT="$toolkit" "$@" >/dev/null
build_against_installed windows "$build" --target ferrowid

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
package=$build/package
contents=$build/package-contents
rm -rf "$package" "$contents"
mkdir -p "$package" "$contents/licences"
# Qt puts a Windows build's programs at the top of the build folder.
x86_64-w64-mingw32-strip -o "$contents/ferrowid.exe" "$build/ferrowid.exe"

# The licences, with Windows line ends: Ferrowid's, and those of the libraries linked into the
# program, as Debian states them for the very sources the toolkit was built from.
windows_text() { sed 's/\r*$/\r/' "$1" >"$2"; }
licences=$contents/licences
windows_text "$root/LICENSE" "$contents/LICENSE.txt"
windows_text "$root/LICENSES/OFL-1.1.txt" "$licences/OFL-1.1.txt"
windows_text /usr/share/common-licenses/LGPL-3 "$licences/LGPL-3.0.txt"
windows_text /usr/share/common-licenses/GPL-2 "$licences/GPL-2.0.txt"
windows_text /usr/share/doc/qt6-base-dev/copyright "$licences/Qt.txt"
windows_text /usr/share/doc/libjpeg62-turbo-dev/copyright "$licences/libjpeg-turbo.txt"
windows_text /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licences/MinGW-w64.txt"
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
jpeg_version=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)
mingw_version=$(dpkg-query -W -f='${source:Version}' mingw-w64-x86-64-dev)
windows_text - "$licences/README.txt" <<NOTICE
Ferrowid $version for Windows

Ferrowid is free software under the GNU General Public License, version 3 or
(at your option) any later version: LICENSE.txt beside the program. Its whole
source, ferrowid-$version.tar.gz, is published beside this program at
https://ferrowid.org/, with the commands that build the program from it.

The labels of the schematic are drawn with seven glyphs of Liberation Sans
(copyright 2010 Google Corporation, 2012 Red Hat, Inc.), two of them mended,
which the program carries under the SIL Open Font License 1.1: OFL-1.1.txt.

ferrowid.exe also contains these libraries, linked in statically:

- Qt $qt_version (qtbase): GNU Lesser General Public License version 3
  (LGPL-3.0.txt, which adds to the GPL in LICENSE.txt), and the libraries that
  Qt brings along (zlib, libpng, FreeType, HarfBuzz, PCRE2 and others) under
  their own terms; Qt.txt lists every file of Qt's source with its copyright
  and licence. FreeType is used under its own FreeType License; the GPL-2.0
  that it offers as the other choice is in GPL-2.0.txt.
- libjpeg-turbo $jpeg_version: the IJG licence, the BSD-3-Clause licence and
  the zlib licence, as libjpeg-turbo.txt states them file by file.
- The MinGW-w64 runtime $mingw_version, with its threads library: MinGW-w64.txt.
  The GCC runtime libraries are under the GPL-3.0 with the GCC Runtime Library
  Exception, which places no conditions on programs linked with them.

These are Debian's source packages of those versions, from which the program
was built; "apt-get source qt6-base=$qt_version" fetches Qt's. With them and
Ferrowid's source anyone may rebuild and relink ferrowid.exe, for instance
with a changed Qt.
NOTICE

# Fixed modes, times and order, so that the same files give the same zip and installer.
chmod -R u=rwX,go=rX "$contents"
find "$contents" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
zip_file=$package/ferrowid-$version-windows-x86_64.zip
(cd "$contents" && find . -type f | LC_ALL=C sort | sed 's|^\./||' |
    TZ=UTC zip -q -X -D "$zip_file" -@)
strip-nondeterminism --type zip --timestamp "$SOURCE_DATE_EPOCH" "$zip_file"
installer=$package/ferrowid-$version-windows-x86_64-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DCONTENTS="$contents" \
    -DICON="$root/resources/ferrowid.ico" -DOUTFILE="$installer" "$root/scripts/windows/installer.nsi"

cp -p "$contents/ferrowid.exe" "$package/"
ls -l "$package/ferrowid.exe" "$zip_file" "$installer"
