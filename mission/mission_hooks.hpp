#pragma once
// Calls from the mission into parts of the game that live elsewhere and are wired in at start
// (the release gate, links and sharing, the menu's weapon-selection request). An unset hook does
// nothing, so a mission plays without them. Advertising goes through the bridge, AdEmpty, alone.

#include <functional>

namespace game {

struct mission_hooks {
    static inline std::function<bool()> ads_released;          // the release gate allows advertising
    static inline std::function<void()> open_rate_link;
    static inline std::function<void()> open_more_games_link;
    static inline std::function<void()> share_the_game;
    // The menu opens on the weapon selection when the mission-end panel asked for it.
    static inline std::function<void(bool)> set_make_weapon_selection;

    static void call(const std::function<void()>& hook) {
        if (hook) hook();
    }
    static bool advertising_allowed() { return ads_released && ads_released(); }
    static void request_weapon_selection(bool on) {
        if (set_make_weapon_selection) set_make_weapon_selection(on);
    }
};

}  // namespace game
