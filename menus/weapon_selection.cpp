#include "menus/weapon_selection.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "menus/game_data.hpp"
#include "menus/menu_util.hpp"
#include "mission/mission_util.hpp"
#include "mission/show_values.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/AdEmpty.hpp"

namespace game {

using mission_util::set_active;

const engine::message_table& weapon_selection::message_table_of() {
    using engine::receive;
    static const engine::message_table table{
        receive<&weapon_selection::next_weapon_btn_click>("next_weapon_btn_click"),
        receive<&weapon_selection::prev_weapon_btn_click>("prev_weapon_btn_click"),
        receive<&weapon_selection::buy_weapon>("buy_weapon"),
        receive<&weapon_selection::next_pressed>("next_pressed"),
        receive<&weapon_selection::back_pressed>("back_pressed"),
        receive<&weapon_selection::rate_us_pressed>("rate_us_pressed"),
        receive<&weapon_selection::show_total_coins>(msg::show_total_coins),
        receive<&weapon_selection::activate_weapon>("activate_weapon"),
        receive<&weapon_selection::disable_all>("disable_all"),
        receive<&weapon_selection::set_game_data_values>("set_game_data_values"),
    };
    return table;
}

void weapon_selection::on_enable() {
    show_total_coins();
    // Must come before set_game_data_values: the other way round, a weapon left over from earlier
    // browsing would overwrite the choice held in game_data.
    activate_weapon();
    set_game_data_values();
}

// Weapon numbers start at 1 and index guns directly, so entry 0 is skipped. A number that matches
// no entry, such as the 0 from disable_all, hides them all.
void weapon_selection::show_only(int weapon) {
    for (std::size_t i = 1; i < guns.size(); ++i) set_active(guns[i], static_cast<int>(i) == weapon);
}

void weapon_selection::next_weapon_btn_click() {
    // Wraps past the end: with a total_weapons of 5, 4 goes to 5 and 5 goes to 1. Browsing moves
    // current_weapon only; game_data is not touched until a purchase or next.
    current_weapon = current_weapon >= total_weapons ? 1 : current_weapon + 1;
    show_only(current_weapon);
    menu_util::click(w());
}

void weapon_selection::prev_weapon_btn_click() {
    // The same ring backwards: 1 goes to the last weapon.
    current_weapon = current_weapon <= 1 ? total_weapons : current_weapon - 1;
    show_only(current_weapon);
    menu_util::click(w());
}

void weapon_selection::buy_weapon(engine::handle price_label) {
    std::optional<int> price = menu_util::parse_price(menu_util::label_text(price_label), "weapon_selection");
    const auto unlock = [this] {
        engine::store_of(w()).set_int("weapons_unlocked_" + std::to_string(current_weapon), 1);
        game_data::Instance().set_ist_weapon_no(current_weapon);
    };
    if (price && menu_util::pay(w(), *price, unlock)) {
        disable_all();
        activate_weapon();
        show_total_coins();
    } else if (price) {
        set_active(not_enough_coinobj, true);
    }
    menu_util::click(w());
}

void weapon_selection::next_pressed() {
    // Commits the weapon on show and its levels before the panel closes, as browsing alone has not
    // told game_data.
    set_game_data_values();
    owner().set_active(false);
    set_active(store_panel, true);
    menu_util::click(w());
}

void weapon_selection::back_pressed() {
    // The panel switch is handed over as a callback that captures this, so the behaviour must
    // still exist when it runs.
    AdEmpty::load_panel(tag::loadingPanel1, [this] {
        owner().set_active(false);
        set_active(level_sel_panel, true);
        menu_util::click(w());
    });
}

void weapon_selection::rate_us_pressed() {
    AdEmpty::rate_the_game();
    menu_util::click(w());
}

void weapon_selection::show_total_coins() {
    for (show_values* v : w().find_all_of_type<show_values>()) v->show();
}

void weapon_selection::activate_weapon() {
    int weapon = game_data::Instance().ist_weapon_no();
    show_only(weapon);
    current_weapon = weapon;
}

void weapon_selection::disable_all() { show_only(0); }

void weapon_selection::set_game_data_values() {
    game_data& data = game_data::Instance();
    data.set_ist_weapon_no(current_weapon);
    data.take_upgrades();
}

}  // namespace game
