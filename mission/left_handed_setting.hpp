#pragma once
// The left-handed setting: on (1), the mission HUD puts the fire, zoom and launcher buttons with
// the zoom slider on the left and the item buttons on the right, and the view is dragged on the
// right; off (0, the first run's) as usual. Read as the HUD is built, so a change holds from the
// next mission on; switched in the settings panel.

#include "engine/store/progress_store.hpp"

namespace game::left_handed_setting {

inline constexpr const char* key = "left_handed";

inline bool chosen(const engine::progress_store& store) { return store.get_int(key, 0) == 1; }

}  // namespace game::left_handed_setting
