#pragma once
// The game's sounds by name: every WAV file of a folder, keyed by its file name without the
// extension. Asking for a name that is not there logs it once and gives a silent clip, so a
// missing sound never stops play.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class audio_library {
public:
    audio_library() = default;
    // Loads every "*.wav" in `folder`; returns how many loaded. Bad files are logged and skipped.
    int load_folder(const std::string& folder);
    // Loads one file under `name`; false (and a log line) when it cannot be read.
    bool load_file(const std::string& name, const std::string& path);
    void add(const std::string& name, clip_ptr clip);

    bool contains(std::string_view name) const;
    // The named clip, or a silent one (with a log line the first time) when it is missing.
    clip_ptr get(std::string_view name);
    // The takes of a line: "<base>_1", "<base>_2", ... up to the first gap; the plain "<base>"
    // alone when there are no numbered takes.
    std::vector<clip_ptr> takes(std::string_view base);
    std::size_t size() const { return clips_.size(); }

private:
    std::unordered_map<std::string, clip_ptr> clips_;
    std::unordered_map<std::string, clip_ptr> missing_;
};

}  // namespace engine
