#pragma once
// Calls from the mission into parts of the game that live elsewhere and are wired in at start
// (the release gate, the menu's weapon-selection request). An unset hook does nothing, so a
// mission plays without them. Advertising, rating, more games and sharing go through the
// bridge, AdEmpty, alone.

#include <functional>

namespace game {

struct mission_hooks {
    static inline std::function<bool()> ads_released;          // the release gate allows advertising
    // The menu opens on the weapon selection when the mission-end panel asked for it.
    static inline std::function<void(bool)> set_make_weapon_selection;

    static bool advertising_allowed() { return ads_released && ads_released(); }
    static void request_weapon_selection(bool on) {
        if (set_make_weapon_selection) set_make_weapon_selection(on);
    }
};

}  // namespace game
