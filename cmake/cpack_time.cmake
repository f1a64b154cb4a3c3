# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack when it makes the package: the time every file of the package carries, so that
# the same commit gives the same package. SOURCE_DATE_EPOCH when it is set already, otherwise the
# last commit's time, or in a source tarball, which has no commit, the newest changelog entry's.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch ${CPACK_FERROWID_RELEASE_EPOCH})
    if(EXISTS ${CPACK_FERROWID_SOURCE_DIR}/.git)
        execute_process(COMMAND git -C ${CPACK_FERROWID_SOURCE_DIR} log -1 --format=%ct
            OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
