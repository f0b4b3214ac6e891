#include "menus/inventory.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "menus/menu_util.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

namespace {

void seed_level(engine::world& w, const std::string& key, int initial_value) {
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

}  // namespace

const engine::message_table& inventory::message_table_of() {
    static const engine::message_table table{
        engine::receive<&inventory::activate_blips>("activate_blips"),
        engine::receive<&inventory::upgrade_pressed>("upgrade_pressed"),
    };
    return table;
}

void inventory::awake() {
    weapon_name = "weapon_" + std::to_string(weapon_number) + "_" + inventory_name;
    seed_level(w(), weapon_name, initial_value);
}

void inventory::activate_blips() { next_invent_no = show_level(w(), *this); }

void inventory::upgrade_pressed() {
    int coins = menu_util::stored_coins(w());
    engine::text* label = upgrade_price_text.get();
    std::optional<int> price = menu_util::parse_price(label ? std::string_view(label->value) : std::string_view{}, weapon_name);
    if (!price) return;
    if (coins < *price) {
        mission_util::set_active(not_enough_coinobj, true);
        return;
    }
    engine::store_of(w()).set_int(weapon_name, next_invent_no);
    activate_blips();
    menu_util::store_coins(w(), coins - *price);
    if (engine::object* panel = owner().root().find_child("Weapon_Selection")) panel->send(msg::show_total_coins);
}

const engine::message_table& clip_size_controller::message_table_of() {
    static const engine::message_table table{engine::receive<&clip_size_controller::activate_blips>("activate_blips")};
    return table;
}

void clip_size_controller::awake() {
    weapon_name = "weapon_" + std::to_string(weapon_number) + "_clipsize";
    seed_level(w(), weapon_name, initial_value);
}

void clip_size_controller::activate_blips() { show_level(w(), *this); }

}  // namespace game
