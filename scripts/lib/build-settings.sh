# Sourced, with root set to the checkout, by the scripts that configure a
# build tree of their own on Linux.
# - Compilers run through ccache, whose cache (~/.cache/ccache) outlives the
#   checkout; paths inside the checkout are hashed relative to it, so that a
#   fresh clone elsewhere finds the same entries.
# - New build trees are made for Ninja, which finds what to rebuild in a
#   moment; a tree made before keeps its generator.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
