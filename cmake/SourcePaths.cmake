# Paths of built programs reach only the sources that use them: a path differs between checkouts,
# and a definition on a whole target would make every one of its files miss the compiler cache.
# The test support uses it, built for the tests and for the benchmarks alike.
function(abe_source_paths)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEFINITIONS" ${ARGN})
    set_source_files_properties(${ARG_SOURCES} PROPERTIES COMPILE_DEFINITIONS "${ARG_DEFINITIONS}")
endfunction()
