#pragma once
// The rifle's clips under the base names the rifle looks for: "Idle", "Shoot", "Reload" and
// "Bolt". Curves move the rifle's Model child (never the rifle root, which the sway moves),
// its Bolt and its Magazine.

#include <vector>

#include "engine/anim/anim_clip.hpp"

namespace content {

// Idle, Shoot, Reload, Bolt, in that order (shared by every rifle).
const std::vector<engine::anim_clip_ptr>& rifle_clips();

}  // namespace content
