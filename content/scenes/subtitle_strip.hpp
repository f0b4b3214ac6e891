#pragma once
// The HUD's subtitle strip: a dark backed strip at the bottom centre, clear of the clip display
// at the left and the zoom and fire buttons at the right, with the speaker in gold and the words
// in white, both outlined so they read on every sky. Its lines come from subtitles.json, each
// shown for its generated clip's length.

#include "content/subtitle_table.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/core/world.hpp"
#include "mission/subtitle_display.hpp"

namespace content {

game::subtitle_display& build_subtitle_strip(engine::world& w, engine::object& hud_root);

// The table's lines with the lengths of their clips among `sounds` (a line without a clip shows nothing).
void fill_subtitles(game::subtitle_display& display, const subtitle_table& table, engine::audio_library& sounds);

}  // namespace content
