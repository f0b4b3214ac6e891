#pragma once
// Writes every generated sound of the game as a WAV file into one folder, then the manifest
// ("manifest.txt": one clip per line, name, file, kind and length in seconds, tab-separated).
// The manifest is written last, so its presence means the set is complete.

#include <functional>
#include <string>

namespace sniper::assets {

struct generate_options {
    std::string out_dir;
    std::string espeak;  // the espeak-ng program; empty: voice lines become tones
};

struct generate_report {
    int written = 0;
    bool spoken = false;  // the voice lines are speech, not tones
    std::string error;    // set when a file could not be written
    bool ok() const { return error.empty(); }
};

// `say` receives progress and fallback lines for the build's output.
generate_report generate_sounds(const generate_options& options, const std::function<void(const std::string&)>& say);

}  // namespace sniper::assets
