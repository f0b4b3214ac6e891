/*
 * Fills a table of clips by name, from a folder of WAV files or from clips added directly, and
 * answers lookups with a clip even when the name is unknown. Files go through open_wav, so a bad
 * header shows at load time while samples are normally decoded later. Silent clips for unknown
 * names sit in a second table that size() and contains() do not see.
 */
#include "engine/audio/audio_library.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/audio/wav_file.hpp"
#include "engine/core/log.hpp"

namespace engine {

int audio_library::load_folder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        log("sound folder \"" + folder + "\" cannot be read: " + ec.message());
        return 0;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : it)
        if (entry.is_regular_file(ec) && entry.path().extension() == ".wav") files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the same order (and the same log) on every run
    int loaded = 0;
    for (const auto& p : files) loaded += load_file(p.stem().string(), p.string()) ? 1 : 0;
    return loaded;
}

bool audio_library::load_file(const std::string& name, const std::string& path) {
    wav_result r = open_wav(path);
    if (!r.ok()) {
        log("sound not loaded: " + r.error);
        return false;
    }
    add(name, std::move(r.clip));
    return true;
}

// A clip added under an existing name replaces it. Null is ignored, which keeps clips_ free of
// null pointers for get and takes.
void audio_library::add(const std::string& name, clip_ptr clip) {
    if (clip) clips_[name] = std::move(clip);
}

bool audio_library::contains(std::string_view name) const { return clips_.count(std::string(name)) != 0; }

clip_ptr audio_library::get(std::string_view name) {
    std::string key(name);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    // clips_ is searched first, so a sound added after a miss takes over from its silent clip.
    auto [it, first_time] = missing_.try_emplace(key, nullptr);
    if (first_time) {
        log("sound \"" + key + "\" is missing; it plays as silence");
        it->second = audio_clip::silent(key);
    }
    return it->second;
}

// With step_1, step_2 and step_4 loaded, asking for step gives two takes. The result is never
// empty, because get supplies a clip.
std::vector<clip_ptr> audio_library::takes(std::string_view base) {
    std::vector<clip_ptr> out;
    for (int n = 1;; ++n) {
        auto it = clips_.find(std::string(base) + "_" + std::to_string(n));
        if (it == clips_.end()) break;
        out.push_back(it->second);
    }
    if (out.empty()) out.push_back(get(base));
    return out;
}

}  // namespace engine
