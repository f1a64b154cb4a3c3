# Run by cpack after it made the package: the package's outer archive records the modes of the
# files cpack wrote, which follow the umask; strip-nondeterminism sets them to 644 and every
# member's time to SOURCE_DATE_EPOCH.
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
