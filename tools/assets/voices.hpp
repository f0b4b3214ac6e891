#pragma once
// The radio voice's lines: one clip per line and take, spoken by espeak-ng with a fixed voice
// and speed and given a radio's narrow, slightly driven sound; synthesised tones stand in for
// speech where espeak-ng is not installed.

#include <string>
#include <vector>

#include "tools/assets/asset_sets.hpp"

namespace sniper::assets {

struct voice_line {
    std::string name;  // clip name: the voice player's field, with "_<take>" for each take
    std::string text;
};

const std::vector<voice_line>& voice_lines();

// Speaks `text` into `wav_path` with espeak-ng (started directly, no shell). Returns an empty
// string on success, else why it failed.
std::string speak(const std::string& espeak, const std::string& text, const std::string& wav_path);

// Turns speech (any rate) into the radio voice.
sound radio_voice(const engine::audio_clip& speech);
// Beeps with the rhythm of the text, for builds without a speech synthesiser.
sound tone_line(const voice_line& line);

}  // namespace sniper::assets
