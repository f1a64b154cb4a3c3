# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The version is the newest entry of CHANGELOG, and its date the release's: the package, the
# Windows version information, the software-centre metadata and the manual pages all take them
# from here. Read before project(), which is given the version.
#
# Sets FERROWID_VERSION, FERROWID_RELEASE_DATE (2026-12-16), FERROWID_RELEASE_TIME (the entry's
# own "Wed, 16 Dec 2026 06:00:00 +0000") and FERROWID_RELEASES (every entry as AppStream
# <release> elements, newest first).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG)
block(PROPAGATE FERROWID_VERSION FERROWID_RELEASE_DATE FERROWID_RELEASE_TIME FERROWID_RELEASES)
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG)
file(STRINGS ${changelog} entries REGEX "^ferrowid \\(|^ -- ")

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(FERROWID_RELEASES "")
unset(FERROWID_VERSION)
foreach(line IN LISTS entries)
    if(line MATCHES "^ferrowid \\(([0-9]+\\.[0-9]+(\\.[0-9]+)?)\\)")
        set(version ${CMAKE_MATCH_1})
    elseif(line MATCHES "^ -- .*>  ([A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) .*)$")
        if(NOT DEFINED version)
            message(FATAL_ERROR "CHANGELOG: a sign-off line without its version line: ${line}")
        endif()
        set(time "${CMAKE_MATCH_1}")
        set(day ${CMAKE_MATCH_2})
        set(year ${CMAKE_MATCH_4})
        list(FIND months ${CMAKE_MATCH_3} month)
        math(EXPR month "${month} + 1")
        string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
        string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
        set(date ${year}-${month}-${day})
        if(NOT DEFINED FERROWID_VERSION)
            set(FERROWID_VERSION ${version})
            set(FERROWID_RELEASE_DATE ${date})
            set(FERROWID_RELEASE_TIME "${time}")
        endif()
        string(APPEND FERROWID_RELEASES "\n    <release version=\"${version}\" date=\"${date}\"/>")
        unset(version)
    endif()
endforeach()
if(NOT DEFINED FERROWID_VERSION)
    message(FATAL_ERROR "CHANGELOG: no entry with a version and a date")
endif()
endblock()
