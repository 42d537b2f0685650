# The compiler cache: with MOLBOX_COMPILER_CACHE on (every preset of
# CMakePresets.json turns it on), the compilers run through ccache when the
# machine has it, and plainly when it has not. The cache (~/.cache/ccache)
# outlives the checkout; paths inside the checkout are hashed relative to it
# (CCACHE_BASEDIR, CCACHE_NOHASHDIR, given on the launcher's command line, so
# that a build started by hand hashes as one started by the scripts), so that
# a fresh clone elsewhere finds the same entries.
option(MOLBOX_COMPILER_CACHE "Compile through ccache when the machine has it" OFF)
if(MOLBOX_COMPILER_CACHE)
  find_program(MOLBOX_CCACHE ccache)
  find_program(MOLBOX_ENV env)
  if(MOLBOX_CCACHE AND MOLBOX_ENV)
    set(molbox_compiler_launcher
        ${MOLBOX_ENV} CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${MOLBOX_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${molbox_compiler_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${molbox_compiler_launcher})
  endif()
endif()
