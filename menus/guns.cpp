/*
 * Seeds a rifle's ownership flag on waking and picks one of its two looks by reading that flag
 * afresh on each enabling or message.
 */
#include "menus/guns.hpp"

#include "engine/store/store_service.hpp"
#include "mission/mission_util.hpp"

namespace game {

const engine::message_table& guns::message_table_of() {
    static const engine::message_table table{engine::receive<&guns::activate_lock_unlock>("activate_lock_unlock")};
    return table;
}

void guns::awake() {
    weapon_string = std::to_string(this_weapon_no);
    auto& store = engine::store_of(w());
    std::string key = "weapons_unlocked_" + weapon_string;
    // A flag already stored is left alone, so a rifle once owned stays owned.
    if (!store.has(key)) store.set_int(key, this_weapon_no == 1 ? 1 : 0);
}

void guns::activate_lock_unlock() {
    // Relies on weapon_string, so awake() must have run first.
    bool owned = engine::store_of(w()).get_int("weapons_unlocked_" + weapon_string) != 0;
    mission_util::set_active(unlocked_obj, owned);
    mission_util::set_active(locked_obj, !owned);
}

}  // namespace game
