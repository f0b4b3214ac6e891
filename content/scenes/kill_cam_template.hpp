#pragma once
// The kill-cam bullet's behaviours on its template: flight, launch, sounds and the camera's way
// back, with their parts and the generated sounds; and the HUD's area that skips a kill-cam.

#include "engine/audio/audio_library.hpp"
#include "engine/core/world.hpp"

namespace content {

void equip_golden_bullet(engine::world& w, engine::audio_library& sounds);

// Over every other control of the in-game panel (made last in it): the see-through
// "kill_cam_skip_btn" across the whole screen with its hint, shown only while a kill-cam runs.
void build_kill_cam_skip(engine::world& w, engine::object& ingame_panel);

}  // namespace content
