#include "mission/InGameGUI.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/store/store_service.hpp"
#include "enemies/enemy_spawner.hpp"
#include "mission/GameManager.hpp"
#include "mission/mission_hooks.hpp"
#include "mission/mission_util.hpp"

namespace game {

using namespace engine::literals;
using mission_util::set_active;
using mission_util::set_label;

const engine::message_table& InGameGUI::message_table_of() {
    static const engine::message_table table{
        engine::receive<&InGameGUI::health_changes>("health_changes"),
        engine::receive<&InGameGUI::refresh_values>("refresh_values"),
        engine::receive<&InGameGUI::start_play>("start_play"),
        engine::receive<&InGameGUI::reward_video_add_coins>("reward_video_add_coins"),
        engine::receive<&InGameGUI::update_soldier_killed>("update_soldier_killed"),
        engine::receive<&InGameGUI::game_is_ended>("game_is_ended"),
        engine::receive<&InGameGUI::calculate_scores>("calculate_scores"),
        engine::receive<&InGameGUI::paused_btn_pressed>("paused_btn_pressed"),
        engine::receive<&InGameGUI::resume_pressed>("resume_pressed"),
        engine::receive<&InGameGUI::restart_btn_pressed>("restart_btn_pressed"),
        engine::receive<&InGameGUI::home_btn_pressed>("home_btn_pressed"),
        engine::receive<&InGameGUI::rate_us_pressed>("rate_us_pressed"),
        engine::receive<&InGameGUI::next_button_pressed>("next_button_pressed"),
        engine::receive<&InGameGUI::buy_button_pressed>("buy_button_pressed"),
        engine::receive<&InGameGUI::air_strike_pressed>("air_strike_pressed"),
        engine::receive<&InGameGUI::medi_kit_pressed>("medi_kit_pressed"),
        engine::receive<&InGameGUI::check_for_rockets>("check_for_rockets"),
        engine::receive<&InGameGUI::share_game>("share_game"),
        engine::receive<&InGameGUI::simple_share>("simple_share"),
        engine::receive<&InGameGUI::share_close_btn>("share_close_btn"),
        engine::receive<&InGameGUI::ok_pressed_doubled>("ok_pressed_doubled"),
        engine::receive<&InGameGUI::ok_pressed_share_added_coins>("ok_pressed_share_added_coins"),
        engine::receive<&InGameGUI::open_more_games>("open_more_games"),
        engine::receive<&InGameGUI::remove_ads>("remove_ads"),
        engine::receive<&InGameGUI::fbingame>("fbingame"),
        engine::receive<&InGameGUI::make_game_end_mode>("make_game_end_mode"),
        engine::receive<&InGameGUI::check_is_heyzap_avail>("check_is_heyzap_avail"),
        engine::receive<&InGameGUI::show_ads>("show_ads"),
        engine::receive<&InGameGUI::share_add_coins>("share_add_coins"),
    };
    return table;
}

// ---- set-up ---------------------------------------------------------------------------------

void InGameGUI::awake() {
    Mode = mode_playing;
    player_health = 100;
    if (auto* in = w().service<engine::input>()) {
        in->set_keep_awake(true);
        in->set_orientation(engine::screen_orientation::landscape_left);
    }
}

void InGameGUI::start() {
    for (const auto& b : owner().behaviours())
        if (b->type_name() == "store") store_script = self();
    level_no = GameManager::level_no;
    total_level_rockets = enemy_spawner::max_rockets;
    store_controller = mission_util::tagged(w(), "store_item_controller");

    auto& store = engine::store_of(w());
    last_saved_missile_count = store.get_int("saved_missiles", 0);
    can_fire = false;
    ads_obj = mission_util::tagged(w(), "ads_obj");
    red_cross_hair = false;
    if (!store.has("video_watched")) store.set_int("video_watched", 0);

    update_soldier_killed();
    health_changes(0);
}

engine::routine InGameGUI::permit_to_fire() {
    co_await engine::wait_seconds{fire_permit_delay};
    can_fire = true;
}

// ---- displays -------------------------------------------------------------------------------

void InGameGUI::health_changes(int overall_damage) {
    int h = 100 - overall_damage;
    shield_value = 0;
    if (h > 100) {
        shield_value = h - 100;
        player_health = 100;
        set_active(armour_label, true);
        set_label(armour_value_count, shield_value);
    } else {
        player_health = std::max(h, 0);
        set_active(armour_label, false);
    }
    set_label(health_value_count, player_health);
}

void InGameGUI::set_items_gui_values(int air_strike_value, int medic_pack_value, int shield_count_value) {
    total_air_strikes = air_strike_value;
    total_medic_packs = medic_pack_value;
    total_shields = shield_count_value;
    set_label(air_strike_count, total_air_strikes);
    set_label(medi_kit_count, total_medic_packs);
}

void InGameGUI::update_soldier_killed() {
    std::string kills = std::to_string(GameManager::soldier_killed);
    set_label(enemies_killed_count, kills);
    if (engine::text* shown = enemies_killed_count.get()) kills = shown->get();
    set_label(game_end_enimies_killed_count, kills);
}

void InGameGUI::refresh_values() { send_to_store_controller("calculate_variable_values"_n); }

// ---- the mission's end ----------------------------------------------------------------------

void InGameGUI::game_is_ended(bool status) {
    if (is_game_ended) return;
    is_game_ended = true;
    game_status = status;
    calculate_scores();
    invoke("make_game_end_mode"_n, end_mode_delay);
    invoke("check_is_heyzap_avail"_n, prompt_delay);
    set_active(adv_obj, true);
}

void InGameGUI::calculate_scores() {
    soldier_killed = GameManager::soldier_killed;
    infantry_units_killed = GameManager::humvee_destroyed;
    heli_destroyed = GameManager::heli_destroyed;
    int r = w().rng().range(3, 6);
    total_coins = 5 * infantry_units_killed + r * soldier_killed + 10 * heli_destroyed;
    if (!game_status) {
        show_end_panel(level_fail_panel);
        mission_hooks::call(mission_hooks::show_native_ad);
        mission_hooks::call(mission_hooks::show_interstitial_ad);
        return;
    }
    mission_util::add_stored_coins(w(), total_coins);
    auto& store = engine::store_of(w());
    int unlocked = store.get_int("levels_unlocked");
    if (level_no >= unlocked) {
        if (unlocked == 9) store.set_int("air_strike_count", store.get_int("air_strike_count") + 3);
        store.set_int("levels_unlocked", unlocked + 1);
    }
    mission_util::send_to_main_camera(w(), "play_mission_accomplish_sound"_n, true);
    show_end_panel(level_success_panel);
    engine::log("游戏胜利/失败");
    mission_hooks::call(mission_hooks::show_native_ad);
    set_label(game_end_total_coins, total_coins);
}

void InGameGUI::show_end_panel(const engine::handle& panel) {
    set_active(ingame_penel, false);
    set_active(pause_panel, false);
    set_active(scrath_panel, false);
    set_active(panel, true);
}

void InGameGUI::make_game_end_mode() { Mode = mode_ended; }

void InGameGUI::check_is_heyzap_avail() {
    ++rate_us_iterator;
    bool odd_turn = rate_us_iterator % 2 != 0;
    auto& store = engine::store_of(w());
    if (store.get_int("rate_us_pressed", 0) == 0 && odd_turn) {
        show_ads();
        should_show_rate_us = true;
        return;
    }
    if (store.get_int("share_us_propmt", 0) == 0 && odd_turn) {
        show_ads();
        should_show_rate_us = false;
        set_active(rate_us_panel, false);
        set_active(share_us_panel, false);
        return;
    }
    set_active(rate_us_panel, false);
    set_active(share_us_panel, false);
    if (level_no != 1) show_ads();
}

void InGameGUI::reward_video_add_coins() {
    mission_util::add_stored_coins(w(), total_coins);
    set_active(doubled_panel, true);
    total_coins *= 2;
    set_label(double_coins_text, total_coins);
    set_label(game_end_total_coins, total_coins);
}

void InGameGUI::share_add_coins() {
    mission_util::add_stored_coins(w(), 100);
    total_coins += 100;
    set_label(game_end_total_coins, total_coins);
}

}  // namespace game

namespace game {

using namespace engine::literals;
using mission_util::set_active;

// ---- buttons --------------------------------------------------------------------------------

void InGameGUI::click_sound() const { mission_util::send_to_main_camera(w(), "play_click_sound"_n); }

void InGameGUI::paused_btn_pressed() {
    set_active(ingame_penel, false);
    set_active(pause_panel, true);
    w().time().set_time_scale(0);
    Mode = mode_paused;
    set_active(adv_obj, true);
    show_ads();
    click_sound();
    mission_hooks::call(mission_hooks::show_native_ad);
}

void InGameGUI::resume_pressed() {
    w().time().set_time_scale(1);
    Mode = mode_playing;
    set_active(adv_obj, false);
    set_active(ingame_penel, true);
    set_active(pause_panel, false);
    click_sound();
}

// Empty `scene`: reload the mission scene. The time scale is 1 before every scene change.
void InGameGUI::load_scene(std::string_view scene) {
    w().time().set_time_scale(1);
    engine::object* loading = loading_obj.get();
    if (!loading) {
        engine::log("InGameGUI: no loading panel set, cannot leave the mission");
        return;
    }
    loading->set_active(true);
    if (scene.empty()) loading->send("start_loading_loaded"_n);
    else loading->send("start_loading"_n, scene);
}

void InGameGUI::restart_btn_pressed() {
    load_scene({});
    click_sound();
}

void InGameGUI::home_btn_pressed() {
    load_scene("main_menu");
    click_sound();
}

void InGameGUI::rate_us_pressed() {
    mission_hooks::call(mission_hooks::open_rate_link);
    click_sound();
}

void InGameGUI::next_button_pressed() {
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
    if (!store) {
        engine::log("InGameGUI: no store panel set");
        return;
    }
    store->set_active(true);
    store->send("set_prev_panel"_n, back_panel);
    set_active(back_panel, false);
}

void InGameGUI::buy_button_pressed() {
    open_store_from(level_fail_panel);
    click_sound();
}

void InGameGUI::send_to_store_controller(engine::name_id op) {
    if (engine::object* controller = store_controller.get()) controller->send(op);
    else engine::log("InGameGUI: store_item_controller not found");
}

void InGameGUI::air_strike_pressed() {
    if (total_air_strikes <= 0) {
        open_store_from(ingame_penel);
        return;
    }
    send_to_store_controller("bombard_enemies"_n);
    mission_util::send_to_main_camera(w(), "play_request_air_strike"_n, true);
}

void InGameGUI::medi_kit_pressed() {
    if (total_medic_packs <= 0) {
        open_store_from(ingame_penel);
        return;
    }
    send_to_store_controller("use_medic_kit"_n);
}

void InGameGUI::check_for_rockets() {
    auto& store = engine::store_of(w());
    store.set_int("saved_missiles", std::min(store.get_int("saved_missiles", 0), rocket_remaining));
}

void InGameGUI::share_game() {
    engine::store_of(w()).set_int("share_us_propmt", 1);
    mission_hooks::call(mission_hooks::share_the_game);
    share_add_coins();
    set_active(share_us_panel, false);
    set_active(share_added_coins, false);
}

void InGameGUI::simple_share() { mission_hooks::call(mission_hooks::share_the_game); }
void InGameGUI::share_close_btn() { set_active(share_us_panel, false); }
void InGameGUI::ok_pressed_doubled() { set_active(doubled_panel, false); }

void InGameGUI::ok_pressed_share_added_coins() {
    set_active(share_us_panel, false);
    set_active(share_added_coins, false);
}

void InGameGUI::open_more_games() { mission_hooks::call(mission_hooks::open_more_games_link); }

void InGameGUI::remove_ads() {
    if (!ads_obj) ads_obj = mission_util::tagged(w(), "ads_obj");
    if (engine::object* ads = ads_obj.get()) ads->send("buy_remove_ads"_n);
}

void InGameGUI::show_ads() {
    if (engine::object* ads = ads_obj.get()) ads->send("start_ad"_n);
}

void InGameGUI::start_play() {
    w().time().set_time_scale(1);
    w().scenes().load(w().scenes().active_index());
}

}  // namespace game
