#pragma once
// The kill-cam bullet's behaviours on its template: flight, launch, sounds and the camera's way
// back, with their parts and the generated sounds.

#include "engine/audio/audio_library.hpp"
#include "engine/core/world.hpp"

namespace content {

void equip_golden_bullet(engine::world& w, engine::audio_library& sounds);

}  // namespace content
