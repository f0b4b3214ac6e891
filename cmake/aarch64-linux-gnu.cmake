# Cross build for 64-bit ARM Linux with Debian's cross toolchain (crossbuild-essential-arm64)
# against the arm64 builds of the libraries installed side by side with the native ones
# (multiarch: /usr/lib/aarch64-linux-gnu). Programs built here run through qemu-user-static,
# both at build time (the sound generator) and in the test suite.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Build-time programs (espeak-ng, python) are the machine's own; libraries and headers are the
# arm64 ones, which CMake finds below /usr/lib/aarch64-linux-gnu through the library
# architecture above.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# pkg-config must see the arm64 .pc files only, never the machine's own.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

find_program(SNIPER_QEMU_AARCH64 qemu-aarch64-static)
if(SNIPER_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SNIPER_QEMU_AARCH64})
endif()
