# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings every build of this tree shares: the program's and the fuzzers'.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

# Headers are included with their folder from the top of the tree ("calc/errors.h"), so that
# every include names the layer it reaches into; tests/layer_dependencies.cmake checks them.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH ferrowid_source_root)
include_directories(${ferrowid_source_root})

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra)
endif()
