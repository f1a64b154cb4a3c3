# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same commit gives the same program, whichever folders it is built in: debug information,
# __FILE__ and the like name the source folder "." and the build folder "build", whatever their
# paths and names. The build folder's map comes last, so it wins where the build lies in the
# sources.
add_compile_options(
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>"
)
