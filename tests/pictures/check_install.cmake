# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that a desktop finds the program there: the
# menu entry, the program it starts, the icon it shows at every size, the software-centre
# metadata that names the entry, and the manual pages.
file(REMOVE_RECURSE ${PREFIX})
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result
    OUTPUT_QUIET
)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

file(GLOB entries ${PREFIX}/share/applications/*.desktop)
list(LENGTH entries count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one desktop entry, found: ${entries}")
endif()
get_filename_component(entry_id ${entries} NAME)
file(STRINGS ${entries} exec REGEX "^Exec=")
file(STRINGS ${entries} icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")

set(expected bin/${exec} share/icons/hicolor/scalable/apps/${icon}.svg
    share/man/man1/ferrowid.1.gz share/man/en/man1/ferrowid.1.gz)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${icon}.png)
endforeach()
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "${file} is not installed")
    endif()
endforeach()

file(GLOB metainfo ${PREFIX}/share/metainfo/*.metainfo.xml)
file(READ "${metainfo}" text)
if(NOT text MATCHES "<launchable type=\"desktop-id\">${entry_id}</launchable>")
    message(FATAL_ERROR "the metadata ${metainfo} does not launch ${entry_id}")
endif()
if(NOT text MATCHES "<binary>${exec}</binary>")
    message(FATAL_ERROR "the metadata ${metainfo} does not provide ${exec}")
endif()
file(REMOVE_RECURSE ${PREFIX})
