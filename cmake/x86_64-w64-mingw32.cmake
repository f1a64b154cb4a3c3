# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit Windows with Debian's MinGW-w64 cross compiler; the tests run under Wine. Programs
# are linked statically, so Wine needs no MinGW runtime libraries. The POSIX thread model gives
# GoogleTest the std::mutex it uses.
#
# FERROWID_WINDOWS_TOOLKIT names the prefix of the Windows Qt and libjpeg that
# scripts/windows/toolkit.sh installs; without it only calc and its tests build. The host's Qt
# tools (moc, rcc, uic) of the same version serve the cross build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(FERROWID_WINDOWS_TOOLKIT "" CACHE PATH "Prefix of the Windows Qt and libjpeg")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FERROWID_WINDOWS_TOOLKIT)
set(CMAKE_FIND_ROOT_PATH ${FERROWID_WINDOWS_TOOLKIT} /usr/x86_64-w64-mingw32)
if(FERROWID_WINDOWS_TOOLKIT)
    set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host Qt whose tools the build runs")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A program file with no link time in its header: the same sources give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh)
