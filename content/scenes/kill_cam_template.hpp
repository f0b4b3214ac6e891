#pragma once
// The kill-cam bullet's behaviours on its template: flight, launch, sounds and the camera's way
// back, with their parts and the generated sounds; and the HUD's area that skips a kill-cam.

#include "engine/audio/audio_library.hpp"
#include "engine/core/world.hpp"

namespace content {

void equip_golden_bullet(engine::world& w, engine::audio_library& sounds);

// The kill-cam's own canvas over the HUD (`hud_root`, whose canvas it hides meanwhile) with the
// see-through "kill_cam_skip_btn" across the whole screen and its "TAP TO SKIP", shown only
// while a kill-cam runs.
inline constexpr int kill_cam_canvas_order = 20;
void build_kill_cam_skip(engine::world& w, engine::object& hud_root);

}  // namespace content
