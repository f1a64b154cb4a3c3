# Installs the build into a scratch prefix and checks that a desktop finds the program there: the
# menu entry, the program it starts and the icon it shows.
file(REMOVE_RECURSE ${PREFIX})
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result
    OUTPUT_QUIET
)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(entry ${PREFIX}/share/applications/ferrowid.desktop)
if(NOT EXISTS ${entry})
    message(FATAL_ERROR "no desktop entry at ${entry}")
endif()
file(STRINGS ${entry} exec REGEX "^Exec=")
file(STRINGS ${entry} icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")

foreach(file bin/${exec} share/icons/hicolor/32x32/apps/${icon}.png)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "the desktop entry names ${file}, which is not installed")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
