# OpenGL ES and EGL as imported targets, found as a plain library and its header: the NDK ships
# libGLESv3 and libEGL in its sysroot with no pkg-config files, Debian ships libGLESv2 (which
# carries the ES 3.0 entry points too) and libEGL. One way for every build, so the desktop
# proves the lookup the phone uses.
#   sniper_gl_library(<NAME> HEADER <header> NAMES <library names, preferred first>)
# declares sniper::<name> from the cache entries SNIPER_<NAME>_INCLUDE_DIR and SNIPER_<NAME>_LIBRARY.
function(sniper_gl_library name)
  cmake_parse_arguments(ARG "" "HEADER" "NAMES" ${ARGN})
  string(TOLOWER ${name} lower)
  set(target sniper::${lower})
  set(var SNIPER_${name})
  if(TARGET ${target})
    return()
  endif()
  find_path(${var}_INCLUDE_DIR ${ARG_HEADER})
  find_library(${var}_LIBRARY NAMES ${ARG_NAMES})
  if(NOT ${var}_INCLUDE_DIR OR NOT ${var}_LIBRARY)
    message(FATAL_ERROR "${target}: ${ARG_HEADER} or the library (${ARG_NAMES}) not found "
                        "(${var}_INCLUDE_DIR=${${var}_INCLUDE_DIR}, ${var}_LIBRARY=${${var}_LIBRARY}); "
                        "on Debian install libgles-dev and libegl-dev (tools/setup.sh)")
  endif()
  add_library(${target} UNKNOWN IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${${var}_LIBRARY}
                                             INTERFACE_INCLUDE_DIRECTORIES ${${var}_INCLUDE_DIR})
endfunction()
