// InGameGUI's set-up and the mission state it owns: the mode (started, paused, ended), the fire
// permit, and the messages it answers. Its displays, its buttons and the end-of-mission offers
// live beside it in InGameGUI_display.cpp, InGameGUI_buttons.cpp and InGameGUI_offers.cpp.

#include "mission/InGameGUI.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/store/store_service.hpp"
#include "enemies/enemy_spawner.hpp"
#include "mission/GameManager.hpp"
#include "monetisation/AdEmpty.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;
using mission_util::set_active;

// Built once, on the first call, and shared by every instance. game_is_ended schedules
// make_game_end_mode and check_is_heyzap_avail by the same names that are listed here, so a rename
// has to cover both places.
const engine::message_table& InGameGUI::message_table_of() {
    static const engine::message_table table{
        engine::receive<&InGameGUI::health_changes>(msg::health_changes),
        engine::receive<&InGameGUI::refresh_values>(msg::refresh_values),
        engine::receive<&InGameGUI::start_play>(msg::start_play),
        engine::receive<&InGameGUI::reward_video_add_coins>("reward_video_add_coins"),
        engine::receive<&InGameGUI::update_soldier_killed>("update_soldier_killed"),
        engine::receive<&InGameGUI::game_is_ended>(msg::game_is_ended),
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
    // A copy of the shared level number: next_button_pressed raises this copy and writes it back,
    // while scoring and unlocking read it.
    level_no = GameManager::level_no;
    total_level_rockets = enemy_spawner::max_rockets;
    store_controller = mission_util::tagged(w(), tag::store_item_controller);

    auto& store = engine::store_of(w());
    last_saved_missile_count = store.get_int("saved_missiles", 0);
    // The permit stays shut until permit_to_fire has run through its wait.
    can_fire = false;
    ads_obj = mission_util::tagged(w(), tag::ads_obj);
    red_cross_hair = false;
    // Written only when the key is absent, so a value saved in an earlier run survives.
    if (!store.has("video_watched")) store.set_int("video_watched", 0);

    update_soldier_killed();
    // Zero damage draws the starting state: health 100 and the armour label hidden.
    health_changes(0);
}

// A coroutine: it suspends for 0.3 seconds and sets the permit only when resumed, so can_fire is
// still false right after the call.
engine::routine InGameGUI::permit_to_fire() {
    co_await engine::wait_seconds{fire_permit_delay};
    can_fire = true;
}

// ---- mode ----------------------------------------------------------------------------------

void InGameGUI::click_sound() const { w().send_to_tagged(tag::MainCamera, msg::play_click_sound); }

void InGameGUI::paused_btn_pressed() {
    set_active(ingame_penel, false);
    set_active(pause_panel, true);
    float scale = w().time().time_scale();
    time_scale_at_pause = scale > 0 ? scale : 1;
    w().time().set_time_scale(0);
    Mode = mode_paused;
    set_active(adv_obj, true);
    show_ads();
    click_sound();
    AdEmpty::ADShowNative_Static();
}

// Undoes paused_btn_pressed step by step. The scale comes from time_scale_at_pause, which starts
// at 1, so a resume with no pause before it runs the game at normal speed.
void InGameGUI::resume_pressed() {
    w().time().set_time_scale(time_scale_at_pause);
    Mode = mode_playing;
    set_active(adv_obj, false);
    set_active(ingame_penel, true);
    set_active(pause_panel, false);
    click_sound();
}

// Reached by the delayed call from game_is_ended, one second after the end, so for that second
// is_game_ended is already true while Mode still has its earlier value.
void InGameGUI::make_game_end_mode() { Mode = mode_ended; }

// Restarts by loading the active scene again, directly and without the loading panel that
// load_scene uses. The scale is put back to 1 first because a pause may have left it at 0.
void InGameGUI::start_play() {
    w().time().set_time_scale(1);
    w().scenes().load(w().scenes().active_index());
}

// The handle is filled once in start and resolved again at each send. If it yields no object, the
// request is dropped with a log line and the caller is not told.
void InGameGUI::send_to_store_controller(engine::name_id op) {
    if (engine::object* controller = store_controller.get()) controller->send(op);
    else engine::log("InGameGUI: store_item_controller not found");
}

}  // namespace game
