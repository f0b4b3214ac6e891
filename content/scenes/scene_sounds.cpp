/*
 * Loads the sound library on the first request and hands out that same library afterwards.
 */
#include "content/scenes/scene_sounds.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace content {

std::filesystem::path default_sounds_dir() { return engine::assets::locate("sounds", SNIPER_SOUNDS_DIR); }

engine::audio_library& scene_sounds() {
    // The initialiser runs once, so the log line about an empty folder appears at most once.
    static engine::audio_library library = [] {
        engine::audio_library l;
        if (l.load_folder(default_sounds_dir().string()) == 0)
            engine::log("no sounds in " + default_sounds_dir().generic_string() + ": the game plays silent");
        return l;
    }();
    return library;
}

}  // namespace content
