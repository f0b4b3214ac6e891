# The rules every build of the game's code follows: the game's own build and the host tools' one
# (tools/host), so a program built for the build machine computes what the game's own copy would.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(SNIPER_WERROR "Treat warnings as errors" OFF)
add_library(sniper_warnings INTERFACE)
target_compile_options(sniper_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(SNIPER_WERROR)
  target_compile_options(sniper_warnings INTERFACE -Werror)
endif()
# No fused multiply-add contraction: ARM compilers fuse a*b+c by default, x86-64 ones do not, and
# the rounding differs. Without it a seeded run plays the same on the desktop and on a phone.
add_compile_options(-ffp-contract=off)

# One function so every folder declares its library the same way.
function(sniper_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(sniper_${name} STATIC ${ARG_SOURCES})
  add_library(sniper::${name} ALIAS sniper_${name})
  get_filename_component(source_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.. ABSOLUTE)
  target_include_directories(sniper_${name} PUBLIC ${source_dir})
  target_link_libraries(sniper_${name} PUBLIC ${ARG_DEPS} PRIVATE sniper_warnings ${ARG_PRIVATE_DEPS})
endfunction()

# A system library only some runs need (SDL2 for a window or sound, libcurl for a web request):
# the desktop opens it itself when first needed (engine/core/shared_library.hpp) and takes only
# its headers here, so a run without it starts without loading it; the phone links it and
# compiles with <definition>.
#   sniper_library_at_run_time(<target> <PUBLIC|PRIVATE> <imported library> <definition>)
function(sniper_library_at_run_time target scope library definition)
  if(ANDROID)
    target_link_libraries(${target} ${scope} ${library})
    target_compile_definitions(${target} PRIVATE ${definition})
  else()
    get_target_property(headers ${library} INTERFACE_INCLUDE_DIRECTORIES)
    target_include_directories(${target} SYSTEM ${scope} ${headers})
  endif()
endfunction()
