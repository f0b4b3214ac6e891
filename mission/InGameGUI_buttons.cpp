// InGameGUI's buttons that leave the mission or open the store: restart, home, next mission, buy,
// air strike, medic kit, and the rocket check.

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/mission_hooks.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;
using mission_util::set_active;

// Empty `scene`: reload the mission scene. The time scale is 1 before every scene change.
void InGameGUI::load_scene(std::string_view scene) {
    w().time().set_time_scale(1);
    engine::object* loading = loading_obj.get();
    if (!loading) {
        engine::log("InGameGUI: no loading panel set, cannot leave the mission");
        return;
    }
    // The panel does the loading: it is switched on first and then told which scene to load.
    loading->set_active(true);
    if (scene.empty()) loading->send(msg::start_loading_loaded);
    else loading->send(msg::start_loading, scene);
}

void InGameGUI::restart_btn_pressed() {
    load_scene({});
    click_sound();
}

void InGameGUI::home_btn_pressed() {
    load_scene("main_menu");
    click_sound();
}

void InGameGUI::next_button_pressed() {
    if (GameManager::contract_no != 0) {  // on to the next contract, or the menus after the last
        owner().send(msg::next_contract);
        load_scene(GameManager::contract_no != 0 ? "1" : "main_menu");
        return;
    }
    ++level_no;
    GameManager::level_no = level_no;
    if (level_no == 31 || level_no == 61 || level_no == 91) {
        mission_hooks::request_weapon_selection(false);
        load_scene("main_menu");
        return;
    }
    bool opening_level = level_no == 2 || level_no == 3 || level_no == 4;
    if (!opening_level && w().rng().range(0, 3) == 1) {
        mission_hooks::request_weapon_selection(true);
        load_scene("main_menu");
        return;
    }
    load_scene("1");
}

void InGameGUI::open_store_from(const engine::handle& back_panel) {
    engine::object* store = store_panel.get();
    // Leaving before back_panel is hidden keeps the player's current panel on screen when there is
    // no store to show.
    if (!store) {
        engine::log("InGameGUI: no store panel set");
        return;
    }
    store->set_active(true);
    store->send(msg::set_prev_panel, back_panel);
    set_active(back_panel, false);
}

void InGameGUI::buy_button_pressed() {
    open_store_from(level_fail_panel);
    click_sound();
}

// With none left, the button opens the store instead. The count is not lowered here;
// total_air_strikes changes when set_items_gui_values brings new numbers.
void InGameGUI::air_strike_pressed() {
    if (total_air_strikes <= 0) {
        open_store_from(ingame_penel);
        return;
    }
    send_to_store_controller(msg::bombard_enemies);
    w().send_to_tagged(tag::MainCamera, msg::play_request_air_strike, {}, true);
}

void InGameGUI::medi_kit_pressed() {
    if (total_medic_packs <= 0) {
        open_store_from(ingame_penel);
        return;
    }
    send_to_store_controller(msg::use_medic_kit);
}

void InGameGUI::check_for_rockets() {
    auto& store = engine::store_of(w());
    // The saved number can only fall: 5 saved with 2 remaining becomes 2, while 1 saved with 4
    // remaining stays 1.
    store.set_int("saved_missiles", std::min(store.get_int("saved_missiles", 0), rocket_remaining));
}

}  // namespace game
