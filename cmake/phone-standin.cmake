# Stands in for the NDK's toolchain file on a machine with no NDK (tools/phone-configure.sh): the
# phone build's list, android/app/jni, configured as Gradle configures it for arm64-v8a. As with
# the NDK: 64-bit ARM, ANDROID set, a sysroot that carries only the C and C++ runtime, OpenGL
# ES, EGL and jni.h (and no pkg-config files for them), the game's libraries from their own
# prefix, the programs of the build machine for the build's own steps, and no emulator. Unlike
# it: Debian's arm64 cross compiler (GNU libc and libstdc++, no __ANDROID__), CMake's Linux
# platform, and the desktop's arm64 libraries behind the sysroot and the prefix.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ANDROID TRUE)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SNIPER_PHONE_SYSROOT)
if(NOT IS_DIRECTORY "${SNIPER_PHONE_SYSROOT}")
  message(FATAL_ERROR "SNIPER_PHONE_SYSROOT must name the stand-in sysroot tools/phone-configure.sh lays out")
endif()
set(CMAKE_SYSROOT ${SNIPER_PHONE_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The desktop libraries' own dependencies (libcurl's TLS, the GL dispatcher) stay where Debian
# keeps them; an NDK prefix carries its libraries' dependencies itself.
set(sniper_debian_libs "-Wl,-rpath-link,/usr/lib/aarch64-linux-gnu:/usr/lib/aarch64-linux-gnu/pulseaudio")
set(CMAKE_EXE_LINKER_FLAGS_INIT ${sniper_debian_libs})
set(CMAKE_SHARED_LINKER_FLAGS_INIT ${sniper_debian_libs})
