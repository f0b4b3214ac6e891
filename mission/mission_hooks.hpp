#pragma once
// A call from the mission into the menu, wired in at start: the mission-end panel's request to
// open the menu on the weapon selection. Unset, it does nothing, so a mission plays without it.
// Advertising, its release gate, rating, more games and sharing go through the bridge, AdEmpty.

#include <functional>

namespace game {

struct mission_hooks {
    // The menu opens on the weapon selection when the mission-end panel asked for it.
    static inline std::function<void(bool)> set_make_weapon_selection;

    static void request_weapon_selection(bool on) {
        if (set_make_weapon_selection) set_make_weapon_selection(on);
    }
};

}  // namespace game
