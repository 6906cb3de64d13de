find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # The settings that let a fresh checkout anywhere hit what another checkout compiled, with
    # the precompiled headers: paths below the checkout are hashed relative to it, the working
    # folder is not hashed, and a precompiled header is judged by its contents.
    set(_abe_ccache ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_abe_ccache})
    set(CMAKE_C_COMPILER_LAUNCHER ${_abe_ccache})
endif()
