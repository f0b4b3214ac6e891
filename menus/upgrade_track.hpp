#pragma once
// What the upgrade tracks share: the seeded level key, and the pips and next price of a level.

#include <string>

#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "mission/mission_util.hpp"

namespace game::upgrade_track {

inline void seed_level(engine::world& w, const std::string& key, int initial_value) {
    auto& store = engine::store_of(w);
    if (!store.has(key)) store.set_int(key, initial_value);
}

// Shows the pips up to the stored level and the next level's price; returns the level an
// upgrade would store.
template <class Track> int show_level(engine::world& w, Track& t) {
    int level = engine::store_of(w).get_int(t.weapon_name);
    for (std::size_t i = 1; i < t.blips.size(); ++i) mission_util::set_active(t.blips[i], static_cast<int>(i) <= level);
    auto next = static_cast<std::size_t>(level + 1);
    if (level < t.final_value && level >= 0 && next < t.upgrade_prices.size()) {
        mission_util::set_active(t.upgrade_btn, true);
        mission_util::set_label(t.upgrade_price_text, t.upgrade_prices[next]);
        return level + 1;
    }
    mission_util::set_active(t.upgrade_btn, false);
    mission_util::set_label(t.upgrade_price_text, "");
    return level;
}

}  // namespace game::upgrade_track
