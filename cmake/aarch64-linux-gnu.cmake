# Cross build for 64-bit ARM Linux with Debian's cross toolchain (crossbuild-essential-arm64)
# against the arm64 builds of the libraries installed side by side with the native ones
# (multiarch: /usr/lib/aarch64-linux-gnu). The build runs none of the programs it builds: the
# programs it runs (the sound generator) come from tools/host, built for this machine. Only the
# test suite runs the arm64 programs, through qemu-user-static.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(SNIPER_DEBIAN_MULTIARCH ON)  # cmake/cross_requirements.cmake checks its packages

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Build-time programs (espeak-ng, python) are the machine's own; libraries and headers are the
# arm64 ones, which CMake finds below /usr/lib/aarch64-linux-gnu through the library
# architecture above.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# pkg-config must see the arm64 .pc files only, never the machine's own.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The emulator is the suite's alone (tests/CMakeLists.txt gives it to the test programs), never
# CMAKE_CROSSCOMPILING_EMULATOR, so no build step can reach it; tools/check_build_commands.py
# proves from the generated commands that none runs an arm64 program.
find_program(SNIPER_TARGET_EMULATOR qemu-aarch64-static)
