#include "engine/audio/alsa_chatter.hpp"

#include <dlfcn.h>

#include "engine/core/log.hpp"

namespace engine::audio_detail {
namespace {

// ALSA's error handler type (alsa/error.h), declared here so the build needs no ALSA headers:
// SDL loads the library at run time, and a host without it simply has nothing to quiet.
using alsa_error_handler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using alsa_set_handler = int (*)(alsa_error_handler);

void drop_alsa_line(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quiet_alsa_unless_verbose() {
    if (log_control::verbose()) return;
    // Kept loaded for the life of the process, so the handler stays set when SDL opens it too.
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<alsa_set_handler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&drop_alsa_line);
}

}  // namespace engine::audio_detail
