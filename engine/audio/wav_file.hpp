#pragma once
// WAV files: reading PCM (8, 16, 24 or 32-bit integer, or 32-bit float; mono or stereo) into a
// clip, and writing a clip as 16-bit PCM. Errors name the file and say what is wrong with it.

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace engine {

struct wav_result {
    clip_ptr clip;      // set on success
    std::string error;  // set on failure: "<file>: <reason>"
    bool ok() const { return clip != nullptr; }
};

// The clip is named after the file's stem ("sounds/gun_fire.wav" gives "gun_fire").
wav_result load_wav(const std::string& path);
// The same checks, but the samples are decoded when the clip is first played (a file that has
// gone bad by then is a log line and plays as silence).
wav_result open_wav(const std::string& path);
// Decodes a whole file already in memory; `label` names it in errors and names the clip.
wav_result decode_wav(std::span<const std::uint8_t> bytes, const std::string& label);

// Writes 16-bit PCM; returns an empty string on success, else the reason.
std::string write_wav(const std::string& path, const audio_clip& clip);

}  // namespace engine
