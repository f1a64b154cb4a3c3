# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless the window looks the same, pixel for pixel, with the system's fonts and with
# the fonts the configuration FONTCONFIG names.
#   cmake -D GRAB=<window_grab> -D FONTCONFIG=<fonts.conf> -D OUT=<folder> -P same_grab.cmake
cmake_minimum_required(VERSION 3.25)

file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${GRAB}" "${OUT}/system_fonts.png" COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "FONTCONFIG_FILE=${FONTCONFIG}" "${GRAB}" "${OUT}/other_fonts.png"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    "${OUT}/system_fonts.png" "${OUT}/other_fonts.png" RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "The window differs with other fonts: compare ${OUT}/system_fonts.png "
        "with ${OUT}/other_fonts.png")
endif()
