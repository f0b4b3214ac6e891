#!/usr/bin/env bash
# The phone build's configure step, proved without the NDK: android/app/jni/CMakeLists.txt
# configured as Gradle configures it for arm64-v8a, with cmake/phone-standin.cmake in place of
# the NDK's toolchain file, then built as far as the desktop's arm64 libraries allow (every
# library libsniper_android.so links, its entry point, the generated sounds and the game's own
# program), and the build's commands checked to run none of its programs.
# android/README.md says what remains for a machine with the NDK.
# Usage: tools/phone-configure.sh [OUT_DIR]   (default build/phone; needs tools/setup.sh arm64's packages)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out=${1:-$root/build/phone}
mkdir -p "$out" && out="$(cd "$out" && pwd)"
arm64=/usr/lib/aarch64-linux-gnu
jdk=/usr/lib/jvm/default-java/include
for f in "$arm64/libSDL2.so" "$arm64/libBulletDynamics.so" "$arm64/libcurl.so" "$jdk/jni.h"; do
  [ -e "$f" ] || { echo "Missing $f: install the arm64 build's packages (tools/setup.sh arm64)" >&2; exit 1; }
done

# place TARGET LINK...: each LINK made a symbolic link to TARGET.
place() {
  local target=$1; shift
  for link in "$@"; do mkdir -p "$(dirname "$link")" && ln -sfn "$target" "$link"; done
}

# The sysroot: what the NDK's carries for the game (the C and C++ runtime are the cross
# compiler's own), with no pkg-config files.
sysroot=$out/sysroot
rm -rf "$sysroot" && mkdir -p "$sysroot/usr/include" "$sysroot/usr/lib"
for d in GLES2 GLES3 KHR EGL; do place "/usr/include/$d" "$sysroot/usr/include/$d"; done
place "$jdk/jni.h" "$sysroot/usr/include/jni.h"
place "$jdk/linux/jni_md.h" "$sysroot/usr/include/jni_md.h"
for l in GLESv2 EGL; do place "$arm64/lib$l.so" "$sysroot/usr/lib/lib$l.so"; done

# The prefix of the game's libraries, as android/README.md asks a phone build to install them.
deps=$out/deps/arm64-v8a
rm -rf "$deps" && mkdir -p "$deps/include" "$deps/lib/pkgconfig" "$deps/share/cmake/nlohmann_json"
for d in bullet recastnavigation nlohmann stb; do place "/usr/include/$d" "$deps/include/$d"; done
place /usr/include/sqlite3.h "$deps/include/sqlite3.h"
place /usr/include/aarch64-linux-gnu/curl "$deps/include/curl"
for l in BulletSoftBody BulletDynamics BulletCollision LinearMath Recast Detour DetourCrowd sqlite3 curl; do
  place "$arm64/lib$l.so" "$deps/lib/lib$l.so"
done
sed -e "s|^prefix=.*|prefix=$deps|" -e 's|^libdir=.*|libdir=${prefix}/lib|' \
    "$arm64/pkgconfig/bullet.pc" > "$deps/lib/pkgconfig/bullet.pc"
for f in /usr/share/cmake/nlohmann_json/*; do place "$f" "$deps/share/cmake/nlohmann_json/$(basename "$f")"; done

# SDL2's source tree as the phone build adds it: its SDL2::SDL2 target, its headers in include/
# (SDL.h, no SDL2/ folder), here the desktop's arm64 library. The headers are copied: they
# include each other from their own folder.
sdl=$out/SDL
rm -rf "$sdl" && mkdir -p "$sdl/include"
cp /usr/include/SDL2/*.h "$sdl/include/"
cp /usr/include/aarch64-linux-gnu/SDL2/_real_SDL_config.h "$sdl/include/SDL_config.h"
cat > "$sdl/CMakeLists.txt" <<CMAKE
# Written by tools/phone-configure.sh: stands in for SDL2's source tree.
add_library(SDL2 SHARED IMPORTED GLOBAL)
set_target_properties(SDL2 PROPERTIES IMPORTED_LOCATION $arm64/libSDL2.so INTERFACE_INCLUDE_DIRECTORIES $sdl/include)
add_library(SDL2::SDL2 ALIAS SDL2)
CMAKE

# Configured as Gradle does for the ABI (its ANDROID_PLATFORM and ANDROID_STL are the NDK
# toolchain's own), built up to the last link.
build=$out/build
cmake -S "$root/android/app/jni" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/phone-standin.cmake" -DSNIPER_PHONE_SYSROOT="$sysroot" \
  -DANDROID_ABI=arm64-v8a -DSNIPER_ANDROID_DEPS="$deps" -DSNIPER_SDL_SOURCE_DIR="$sdl"
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" -j "$jobs" --target sniper_app sniper_engine_jni sniper_generated_assets sniper \
  CMakeFiles/sniper_android.dir/src/sdl_main.cpp.o
python3 "$root/tools/check_build_commands.py" "$build"
echo "phone-configure: android/app/jni configured and built for arm64-v8a up to linking libsniper_android.so"
