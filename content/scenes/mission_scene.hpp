#pragma once
// The mission scene "1" (build index 1): the HUD on "ingamegui", the start-up, the sky and fog,
// the wave spawner, the player rig with its rifles, the level environments by level number and
// the tagged objects the mission's behaviours look for.

#include "engine/core/world.hpp"

namespace content {

inline constexpr const char* mission_scene_name = "1";
inline constexpr int mission_scene_index = 1;

void build_mission_scene(engine::world& w);

}  // namespace content
