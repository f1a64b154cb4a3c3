# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# WebAssembly with Debian's Emscripten; the tests run under Node. FERROWID_WEB_TOOLKIT names the
# prefix of the GMP and MPFR that scripts/web/toolkit.sh installs.
#
# The C++ exceptions the arithmetic raises need -fexceptions when compiling and linking: without
# it Emscripten aborts at the first throw.
set(FERROWID_WEB_TOOLKIT "" CACHE PATH "Prefix of the WebAssembly GMP and MPFR")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FERROWID_WEB_TOOLKIT)

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

list(APPEND CMAKE_FIND_ROOT_PATH ${FERROWID_WEB_TOOLKIT})
set(CMAKE_C_FLAGS_INIT -fexceptions)
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")
