#pragma once
// The scope-sway setting: "yes" (the first run's) lets the aim drift through the scope and the
// HOLD BREATH control steady it; "no" holds the scope still. Read by the view as a mission
// starts; switched in the settings panel.

#include "mission/yes_no_setting.hpp"

namespace game::sway_setting {

inline constexpr const char* key = "scope_sway";
inline constexpr const char* first_run = "yes";

inline bool on(const engine::progress_store& store) { return yes_no_on(store, key, first_run); }

}  // namespace game::sway_setting
