# A cross build's build-time programs, built for the machine doing the build: tools/host,
# configured and built by a sub-build with the machine's own compiler, its programs imported
# here as sniper_host::<name>.
include(ExternalProject)
set(SNIPER_HOST_CXX_COMPILER "" CACHE FILEPATH "The build machine's C++20 compiler for tools/host (empty: CMake's own choice)")

set(host_dir ${PROJECT_BINARY_DIR}/host-tools)
set(host_programs sniper_assets)
set(host_args -DCMAKE_BUILD_TYPE=Release -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM})
if(SNIPER_HOST_CXX_COMPILER)
  list(APPEND host_args -DCMAKE_CXX_COMPILER=${SNIPER_HOST_CXX_COMPILER})
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER)  # ccache serves the host's compiles as it serves the target's
  string(REPLACE ";" "|" launcher "${CMAKE_CXX_COMPILER_LAUNCHER}")  # a command line, kept whole
  list(APPEND host_args -DCMAKE_CXX_COMPILER_LAUNCHER=${launcher})
endif()
set(host_files "")
foreach(program ${host_programs})
  list(APPEND host_files ${host_dir}/assets/${program})
endforeach()
ExternalProject_Add(sniper_host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/host
  BINARY_DIR ${host_dir}
  CMAKE_ARGS ${host_args}
  LIST_SEPARATOR |
  BUILD_ALWAYS ON  # its own build decides what is out of date
  BUILD_BYPRODUCTS ${host_files}
  INSTALL_COMMAND "")
foreach(program ${host_programs})
  add_executable(sniper_host::${program} IMPORTED GLOBAL)
  set_target_properties(sniper_host::${program} PROPERTIES IMPORTED_LOCATION ${host_dir}/assets/${program})
  add_dependencies(sniper_host::${program} sniper_host_tools)
endforeach()
