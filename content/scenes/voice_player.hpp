#pragma once
// The mission's radio voice: the object tagged "interactive_sound" with its audio source and
// the clips voice_lines.json names.

#include <string>
#include <vector>

#include "content/voice_table.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/core/world.hpp"

namespace content {

engine::object& add_voice_player(engine::world& w, const voice_table& voices, engine::audio_library& sounds);

// Every clip the table names must be among `sounds`; faults name the file, the entry and the field.
void check_voice_clips(const voice_table& voices, const engine::audio_library& sounds, const std::string& shown_name,
                       std::vector<std::string>& faults);

}  // namespace content
