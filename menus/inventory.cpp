/*
 * Shows one upgrade track and sells its next level. awake builds the store key that a purchase
 * writes to, activate_blips works out the next level, and upgrade_pressed stores that level
 * through pay.
 */
#include "menus/inventory.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "menus/menu_util.hpp"
#include "menus/upgrade_track.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& inventory::message_table_of() {
    static const engine::message_table table{
        engine::receive<&inventory::activate_blips>("activate_blips"),
        engine::receive<&inventory::upgrade_pressed>("upgrade_pressed"),
    };
    return table;
}

void inventory::awake() {
    weapon_name = "weapon_" + std::to_string(weapon_number) + "_" + inventory_name;
    upgrade_track::seed_level(w(), weapon_name, initial_value);
}

void inventory::activate_blips() { next_invent_no = upgrade_track::show_level(w(), *this); }

void inventory::upgrade_pressed() {
    engine::text* label = upgrade_price_text.get();
    // The label's text is the price charged; if it can't be parsed, the press ends with nothing
    // paid.
    std::optional<int> price = menu_util::parse_price(label ? std::string_view(label->value) : std::string_view{}, weapon_name);
    if (!price) return;
    if (!menu_util::pay(w(), *price, [this] { engine::store_of(w()).set_int(weapon_name, next_invent_no); })) {
        mission_util::set_active(not_enough_coinobj, true);
        return;
    }
    // Moves next_invent_no on from the level just bought; without this, a second press would pay
    // for the same level again.
    activate_blips();
    if (engine::object* panel = owner().root().find_child("Weapon_Selection")) panel->send(msg::show_total_coins);
}

}  // namespace game
