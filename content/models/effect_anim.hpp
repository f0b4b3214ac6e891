#pragma once
// Clips of the animals, vehicles and the kill-cam.

#include <vector>

#include "engine/anim/anim_clip.hpp"

namespace content {

// The bird's clips in their index order: 0 glide, 1 flight, 2 dive, 3 strike, 4 after the kill.
const std::vector<engine::anim_clip_ptr>& bird_clips();
// "rotor_spin": the helicopter's main and tail rotors, looping.
engine::anim_clip_ptr rotor_spin_clip();
// "cam_anim1": the kill-cam camera's fly-by around the bullet (2.9 s; its length sets the
// flight time).
engine::anim_clip_ptr kill_cam_clip();

}  // namespace content
