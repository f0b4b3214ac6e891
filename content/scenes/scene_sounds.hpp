#pragma once
// The game's sounds as the build generates them (WAV files in one folder), loaded once for the
// run. A sound that is not there plays as silence, with a log line.

#include <filesystem>

#include "engine/audio/audio_library.hpp"

namespace content {

std::filesystem::path default_sounds_dir();
engine::audio_library& scene_sounds();

}  // namespace content
