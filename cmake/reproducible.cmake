# The same commit gives the same program, whichever folders it is built in: debug information,
# __FILE__ and the like name every file as seen from a build folder inside the sources, the
# sources as "../" and the build folder's own files plainly. Those are also the names ccache
# passes on when its base folder makes paths relative, so builds with and without it agree.
# The build folder's map comes last, so it wins where the build lies in the sources.
add_compile_options(
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=../>"
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>"
)
