#pragma once
// The kill-cam setting: "yes" (the first run's) plays the shot at the last soldier as the
// golden-bullet kill-cam, "no" resolves it like any other shot. Read by the rifle as a mission
// starts; switched in the settings panel.

#include "mission/yes_no_setting.hpp"

namespace game::kill_cam_setting {

inline constexpr const char* key = "kill_cam";
inline constexpr const char* first_run = "yes";

inline bool on(const engine::progress_store& store) { return yes_no_on(store, key, first_run); }

}  // namespace game::kill_cam_setting
