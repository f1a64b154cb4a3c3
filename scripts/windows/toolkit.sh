#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows x86-64 toolkit Ferrowid links with: a static Qt (Core, Gui, Widgets, Test;
# the windows, minimal and offscreen platforms) and a static libjpeg, cross-compiled with
# MinGW-w64 from Debian's source packages of the versions this host runs, so that the host's
# moc, rcc and uic fit the Qt they generate code for. The result is installed once into a
# directory named by a hash of everything that shapes it; a later run finds it and only prints it.
#
# Prints the installed prefix on the last line of standard output. The build log goes to
# <cache>/windows-toolkit/<hash>.log, with the CPU seconds it took at its end. With --cached it
# only prints the prefix if it is built already, and otherwise fails without building. With
# --fetch it only does the part that needs apt (packages, the patched sources), so that the
# build itself can then run in the background beside other stages' package installs. With --key
# it only prints the key, the name a cache of the prefix goes by, and installs nothing. The
# packages it builds with are the windows stage's in scripts/stage_packages.sh.
#
# Static, not shared: users get one ferrowid.exe that imports only Windows' own DLLs, with no Qt
# DLLs or plugin folders to ship beside it and none to go missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../ci/common.sh"

mode=${1:-}
cache=${FERROWID_CACHE:-$HOME/.cache/ferrowid}/windows-toolkit
qt_version=$(package_version source:Version qt6-base-dev)
jpeg_version=$(package_version source:Version libjpeg62-turbo-dev)
compiler=x86_64-w64-mingw32-g++-posix
compiler_version=$(package_version Version g++-mingw-w64-x86-64-posix)

# Qt 6.4.2 does not build for Windows without OpenGL or Direct2D: two of its conditions forget
# that those features can be off.
qt_fixes=(
    's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' src/plugins/platforms/windows/qwindowswindow.cpp
    's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' src/plugins/platforms/windows/qwindowsintegration.cpp
)

# Every third-party library bundled (nothing from the host leaks in); the offscreen platform
# needs FreeType. Debian's tarball lacks the wintab headers tablet events need.
qt_options=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_sqlite=OFF -DFEATURE_system_textmarkdownreader=OFF
    -DFEATURE_freetype=ON
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_fontconfig=OFF -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF -DFEATURE_tabletevent=OFF
)
jpeg_options=(
    -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON
    -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON
)

key=$(toolkit_key "qt $qt_version" "jpeg $jpeg_version" "compiler $compiler_version" \
    "${qt_fixes[@]}" "${qt_options[@]}" "${jpeg_options[@]}")
claim_toolkit "Windows toolkit" "$cache" "$key" "$mode"

fetch() {
    rm -rf "$work"
    mkdir -p "$work"
    cd "$work"
    apt-get source -q "qt6-base=$qt_version" "libjpeg-turbo=$jpeg_version"
    local qt_source i
    qt_source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*')
    for ((i = 0; i < ${#qt_fixes[@]}; i += 2)); do
        sed -i "${qt_fixes[i]}" "$qt_source/${qt_fixes[i + 1]}"
        grep -q '&& QT_CONFIG' "$qt_source/${qt_fixes[i + 1]}"
    done
    touch "$work/.fetched"
}

if [ ! -f "$work/.fetched" ] && ! fetch >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "The sources of the Windows toolkit could not be fetched; the whole log is $log" >&2
    exit 1
fi
[ "$mode" = --fetch ] && exit 0

toolchain=(
    -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64
    -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix "-DCMAKE_CXX_COMPILER=$compiler"
    -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres
    -DCMAKE_FIND_ROOT_PATH="$prefix;/usr/x86_64-w64-mingw32"
    -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY
    -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
)

# A build stopped halfway goes on where it stopped.
build() {
    local qt_source jpeg_source
    qt_source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*')
    jpeg_source=$(find "$work" -maxdepth 1 -type d -name 'libjpeg-turbo-*')

    # Qt's precompiled headers hash differently on every build without these.
    export CCACHE_BASEDIR=$work CCACHE_NOHASHDIR=true
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

    cmake -S "$jpeg_source" -B "$work/jpeg-build" "${toolchain[@]}" "${jpeg_options[@]}"
    cmake --build "$work/jpeg-build" --target install

    cmake -S "$qt_source" -B "$work/qt-build" "${toolchain[@]}" "${qt_options[@]}" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cmake --build "$work/qt-build" --parallel "${FERROWID_TOOLKIT_JOBS:-$(nproc)}"
    cmake --install "$work/qt-build"
}

build_toolkit "Windows toolkit" build
