# SPDX-FileCopyrightText: 2026 The Ferrowid developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack twice, so that the package's bytes do not depend on the umask of the one who
# builds it. Before packing, its staged folders, which cpack made with that umask, get mode 755.
# After packing, the outer archive of the package records the modes of the files cpack wrote:
# strip-nondeterminism sets them to 644 and every member's time to SOURCE_DATE_EPOCH.
if(NOT DEFINED CPACK_PACKAGE_FILES)
    file(CHMOD_RECURSE ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    return()
endif()

find_program(STRIP_NONDETERMINISM strip-nondeterminism)
if(NOT STRIP_NONDETERMINISM)
    message(WARNING "strip-nondeterminism is missing: the package's bytes depend on the umask")
    return()
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(
        COMMAND ${STRIP_NONDETERMINISM} --type ar --normalizers=+ar
            --timestamp $ENV{SOURCE_DATE_EPOCH} ${package}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
