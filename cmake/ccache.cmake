# Every compile goes through ccache when it is installed, so a build of sources this machine
# has compiled before (another clone, another preset's twin, CI after a local build) takes a
# fraction of the time. Paths are hashed relative to the checkout and the build folder is left
# out of the hash, so a fresh clone in another folder hits what earlier clones filled. The cache
# is ccache's own folder (~/.cache/ccache, or CCACHE_DIR), bounded to CCACHE_MAXSIZE (default
# 5 GB here); `ccache -C` clears it. -DSNIPER_CCACHE=OFF, or no ccache installed, compiles
# directly.
if(NOT SNIPER_CCACHE)
  return()
endif()
find_program(SNIPER_CCACHE_PROGRAM ccache)
if(NOT SNIPER_CCACHE_PROGRAM)
  message(STATUS "ccache not found: compiling without a cache")
  return()
endif()
if(DEFINED ENV{CCACHE_MAXSIZE})
  set(sniper_ccache_size $ENV{CCACHE_MAXSIZE})
else()
  set(sniper_ccache_size 5G)
endif()
set(sniper_launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true
    CCACHE_MAXSIZE=${sniper_ccache_size} ${SNIPER_CCACHE_PROGRAM})
set(CMAKE_C_COMPILER_LAUNCHER ${sniper_launcher})
set(CMAKE_CXX_COMPILER_LAUNCHER ${sniper_launcher})
