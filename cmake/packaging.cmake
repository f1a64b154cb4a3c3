# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Linux desktop needs beside the program, and the Debian package that carries it all.
#
# The package is made by CPack's DEB generator from the ordinary build directory, so that
# `cmake --build build --target package` needs no second build and no debhelper; dpkg-shlibdeps
# computes the library dependencies from the program itself.
include(GNUInstallDirs)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(FILES ${packaging}/${FERROWID_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The software-centre metadata and the manual pages take the version and the releases from
# CHANGELOG (cmake/version.cmake).
set(FERROWID_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${FERROWID_APP_ID}.metainfo.xml)
configure_file(${packaging}/${FERROWID_APP_ID}.metainfo.xml.in ${FERROWID_METAINFO} @ONLY)
configure_file(${packaging}/ferrowid.1.in pages/pl/ferrowid.1 @ONLY)
configure_file(${packaging}/man/en/ferrowid.1.in pages/en/ferrowid.1 @ONLY)
install(FILES ${FERROWID_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages and the changelog are installed compressed, as Debian keeps them; gzip -n leaves
# out the time, so that the same sources give the same package.
find_program(GZIP gzip REQUIRED)
set(compressed ${CMAKE_CURRENT_BINARY_DIR}/compressed)
function(ferrowid_gzip source output)
    get_filename_component(directory ${compressed}/${output} DIRECTORY)
    add_custom_command(OUTPUT ${compressed}/${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
        COMMAND ${GZIP} -9n -c ${source} > ${compressed}/${output}
        DEPENDS ${source}
        VERBATIM
    )
    set_property(GLOBAL APPEND PROPERTY ferrowid_compressed ${compressed}/${output})
endfunction()
ferrowid_gzip(${CMAKE_CURRENT_BINARY_DIR}/pages/pl/ferrowid.1 pl/ferrowid.1.gz)
ferrowid_gzip(${CMAKE_CURRENT_BINARY_DIR}/pages/en/ferrowid.1 en/ferrowid.1.gz)
ferrowid_gzip(${PROJECT_SOURCE_DIR}/CHANGELOG changelog.gz)
get_property(compressed_files GLOBAL PROPERTY ferrowid_compressed)
add_custom_target(compressed_docs ALL DEPENDS ${compressed_files})

# The Polish page is the default one; an English locale finds its own under man/en.
install(FILES ${compressed}/pl/ferrowid.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${compressed}/en/ferrowid.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/en/man1)
install(FILES ${packaging}/copyright ${compressed}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ferrowid)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ferrowid)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Ferrowid developers <developers@ferrowid.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design a resistive Pi attenuator for a transmitter")
set(CPACK_PACKAGE_DESCRIPTION
"Ferrowid designs the symmetric resistive Pi attenuator between a radio
transmitter and its load, for a chosen highest standing-wave ratio that the
transmitter may see even with the attenuator's output shorted or open. It
shows the resistor values, the power each must survive, the attenuation and
the worst-case load on the transmitter. The interface is Polish.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Every file of the package carries the same time, SOURCE_DATE_EPOCH, set by cpack_time.cmake
# when cpack runs; a source tarball has no commit, and takes the newest changelog entry's time.
execute_process(COMMAND date -u -d "${FERROWID_RELEASE_TIME}" +%s
    OUTPUT_VARIABLE CPACK_FERROWID_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_FERROWID_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_time.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack_normalise.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack_normalise.cmake)
include(CPack)
