#pragma once
// The marksman-ballistics setting: "no" (the first run's) keeps the rifle's instant straight
// shot; "yes" lets the bullet fall and drift in the wind (see rifle/ballistics.hpp). Read by the
// rifle as a mission starts; switched in the settings panel.

#include "engine/store/progress_store.hpp"

namespace game::ballistics_setting {

inline constexpr const char* key = "marksman_ballistics";
inline constexpr const char* first_run = "no";

// Off unless the player chose it: only "yes" turns it on.
inline bool on(const engine::progress_store& store) { return store.get_text(key, first_run) == "yes"; }

}  // namespace game::ballistics_setting
