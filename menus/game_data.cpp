/*
 * Reads and writes the chosen rifle number straight through the progress store, so no second copy
 * is held here that could go stale.
 */
#include "menus/game_data.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/singleton.hpp"
#include "engine/store/store_service.hpp"

namespace game {

int game_data::ist_weapon_no() const {
    engine::progress_store& store = engine::store_of(w());
    if (!store.has(weapon_key)) store.set_int(weapon_key, first_weapon);
    int weapon = store.get_int(weapon_key);
    if (weapon >= first_weapon && weapon <= weapon_count) return weapon;
    engine::log("game_data: the stored rifle " + std::to_string(weapon) + " is none of the rifles; rifle 1 is taken");
    return first_weapon;
}

// Stores the number without a range check, because ist_weapon_no() checks on each read: 7 would be
// kept but read back as 1.
void game_data::set_ist_weapon_no(int weapon_no) const {
    engine::store_of(w()).set_int(weapon_key, weapon_no);
}

game_data& game_data::Instance() { return engine::singleton<game_data>::instance(); }

}  // namespace game
