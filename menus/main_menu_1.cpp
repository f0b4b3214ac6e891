/*
 * Drives the menu by hiding one panel and showing the next, with the player's choices kept in the
 * progress store and in static fields that other classes read. start seeds the store, then decides
 * which panels come first. From there the button messages lead from play to a mission, a level and
 * the weapon selection, with several of these steps handed to AdEmpty::load_panel as callbacks.
 * The mute and language handlers change the stored value and the static copy together, then tell
 * the affected objects to redraw.
 */
#include "menus/main_menu_1.hpp"

#include <limits>

#include "audio/GameManager1.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/store/store_service.hpp"
#include "menus/language_changer.hpp"
#include "menus/menu_util.hpp"
#include "mission/GameManager.hpp"
#include "mission/kill_cam_setting.hpp"
#include "mission/ballistics_setting.hpp"
#include "mission/sway_setting.hpp"
#include "mission/left_handed_setting.hpp"
#include "mission/mission_util.hpp"
#include "mission/stored_values.hpp"
#include "mission/subtitle_display.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/AdEmpty.hpp"

namespace game {

using mission_util::set_active;

const engine::message_table& main_menu_1::message_table_of() {
    using engine::receive;
    // Receivers are found by these strings, so the odd spellings, such as the three s in
    // play_btn_presssed, must match what the buttons send. Renaming a method alone does not change
    // its message.
    static const engine::message_table table{
        receive<&main_menu_1::play_btn_presssed>("play_btn_presssed"),
        receive<&main_menu_1::mission_btn_pressed>("mission_btn_pressed"),
        receive<&main_menu_1::back_of_mission_pressed>("back_of_mission_pressed"),
        receive<&main_menu_1::level_btn_pressed>("level_btn_pressed"),
        receive<&main_menu_1::back_of_level_selection_pressed>("back_of_level_selection_pressed"),
        receive<&main_menu_1::setting_btn_pressed>("setting_btn_pressed"),
        receive<&main_menu_1::back_of_setting_pressed>("back_of_setting_pressed"),
        receive<&main_menu_1::music_clicked>("music_clicked"),
        receive<&main_menu_1::sound_clicked>("sound_clicked"),
        receive<&main_menu_1::language_change>("language_change"),
        receive<&main_menu_1::language_selection_panel>("language_selection_panel"),
        receive<&main_menu_1::rate_us_btn_pressed>("rate_us_btn_pressed"),
        receive<&main_menu_1::more_game_pressed>("more_game_pressed"),
        receive<&main_menu_1::share_game>("share_game"),
        receive<&main_menu_1::open_nec_panel>("open_nec_panel"),
        receive<&main_menu_1::exit>("exit"),
        receive<&main_menu_1::close_main_menu_pressed>("close_main_menu_pressed"),
        receive<&main_menu_1::show_ads>("show_ads"),
        receive<&main_menu_1::open_more_games1>("open_more_games1"),
        receive<&main_menu_1::privacy_btn>("privacy_btn"),
        receive<&main_menu_1::fb>("fb"),
        receive<&main_menu_1::remove_ads>("remove_ads"),
    };
    return table;
}

void main_menu_1::seed_store(engine::progress_store& store) {
    using stored_values::int_rule;
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    // Both tables are static, so the lambda below can read them while it captures only the store.
    // The middle two numbers of a rule are its bounds: coins, strikes and packs start at 0 and
    // levels_unlocked at 1, while the armour keys and rate_us_pressed span every int, which leaves
    // room for the -1 in armour_selected.
    static constexpr struct {
        const char* key;
        int_rule rule;
    } seeds[] = {{"total_coins", {5, 0, most, 0}},
                 {"air_strike_count", {2, 0, most, 0}},
                 {"medic_pack_count", {2, 0, most, 0}},
                 {"armour_selected", {-1, least, most, -1}},
                 {"armour_equipped", {0, least, most, 0}},
                 {"rate_us_pressed", {0, least, most, 0}},
                 {"levels_unlocked", {1, 1, most, 1}},
                 {left_handed_setting::key, {0, 0, 1, 0}}};
    // These settings are kept as text, not as numbers, so they are seeded by stored_values::text
    // and have no range.
    static constexpr struct {
        const char* key;
        const char* value;
    } switches[] = {{subtitle_display::setting_key, subtitle_display::first_run_setting},
                    {kill_cam_setting::key, kill_cam_setting::first_run},
                    {sway_setting::key, sway_setting::first_run},
                    {ballistics_setting::key, ballistics_setting::first_run}};
    // A first start writes its defaults in one durable write, not one each.
    store.write_together([&store] {
        for (const auto& s : seeds) stored_values::whole_number(store, "main_menu", s.key, s.rule);
        for (const auto& s : switches) stored_values::text(store, "main_menu", s.key, s.value);
    });
}

void main_menu_1::start() {
    engine::progress_store& store = engine::store_of(w());
    // Seeding comes before the reads below, as levels_unlocked is read without a default of its
    // own. show_first_panels must also run before the branch further down: it sets first_time, and
    // it may show the main menu panel that the weapon selection then hides.
    seed_store(store);
    show_first_panels();
    isMusicMute = store.get_text("Music") == "yes";
    isSoundMute = store.get_text("Audio") == "yes";
    levels_unlocked = store.get_int("levels_unlocked");
    // The flag is static, so it outlives a change of scene. It is cleared as soon as it is seen,
    // which makes the jump to the weapon selection happen once and the next start open the main
    // menu again.
    if (GameManager1::make_weapon_selection) {
        GameManager1::make_weapon_selection = false;
        set_active(main_menu_panel, false);
        if (AdEmpty::advertising_released()) show_ads();
        set_active(Weapon_Selection, true);
    } else if (!first_time) {
        set_active(adv_panel, true);
    }
    ads_obj = mission_util::tagged(w(), tag::ads_obj);
    if (engine::object* env = env_obj.get()) env->set_active(true);
    else engine::log("main_menu env_obj is missing");
    // The input service is optional: a world without one keeps its own screen settings and the
    // menu still starts.
    if (auto* in = w().service<engine::input>()) {
        in->set_keep_awake(true);
        in->set_orientation(engine::screen_orientation::landscape_left);
    }
}

void main_menu_1::show_first_panels() {
    engine::progress_store& store = engine::store_of(w());
    // Only the presence of the key counts, not its value. It is written as the language list is
    // shown, not when a language is picked, so a run that ends at the list is still followed by
    // the main menu on the next start.
    if (store.has("first_time")) {
        set_active(main_menu_panel, true);
        set_active(header_panel, true);
        return;
    }
    store.set_int("first_time", 1);
    set_active(languages_panel, true);
    first_time = true;
}

void main_menu_1::play_btn_presssed() {
    // The panels switch inside the callback, at the moment load_panel runs it. Anything that has
    // to follow the switch belongs in the lambda, not after this call.
    AdEmpty::load_panel(tag::loadingPanel1, [this] {
        set_active(main_menu_panel, false);
        set_active(adv_panel, false);
        set_active(mission_selection_panel, true);
        menu_util::click(w());
    });
}

void main_menu_1::mission_btn_pressed(int mission) {
    // mission is captured by value because the parameter may be gone by the time the callback
    // runs.
    AdEmpty::load_panel(tag::loadingPanel2, [this, mission] {
        // Set before the level panel is shown, since that panel works out its locks for the chosen
        // mission each time it appears.
        mission_no = mission;
        set_active(mission_selection_panel, false);
        set_active(level_selection_panel, true);
        show_ads();
        engine::log_debug("任务选择界面");
        AdEmpty::ADShowNative_Static();
        menu_util::click(w());
    });
}

void main_menu_1::back_of_mission_pressed() {
    set_active(main_menu_panel, true);
    set_active(adv_panel, true);
    set_active(mission_selection_panel, false);
    menu_util::click(w());
}

void main_menu_1::level_btn_pressed(int level) {
    AdEmpty::ADShowNative_Static();
    AdEmpty::load_panel(tag::loadingPanel1, [this, level] { choose_level(level); });
}

void main_menu_1::choose_level(int level) {
    engine::log_debug("关卡选择");
    // Levels are numbered through all missions, with level counted from 1 and mission_no from 0:
    // level 5 of mission 1 gives 5 + 1 * 30 = 35, and level 30 of mission 2 gives 90. A change to
    // levels_per_mission shifts every number after the first mission.
    level_no = level + mission_no * levels_per_mission;
    if (AdEmpty::advertising_released()) show_ads();
    GameManager::level_no = level_no;
    GameManager::contract_no = 0;  // a campaign level, not a contract
    set_active(level_selection_panel, false);
    set_active(Weapon_Selection, true);
    menu_util::click(w());
}

void main_menu_1::back_of_level_selection_pressed() {
    set_active(level_selection_panel, false);
    set_active(mission_selection_panel, true);
    menu_util::click(w());
}

void main_menu_1::setting_btn_pressed() {
    set_active(main_menu_panel, false);
    set_active(setting_menu_panel, true);
    menu_util::click(w());
}

void main_menu_1::back_of_setting_pressed() {
    set_active(setting_menu_panel, false);
    set_active(main_menu_panel, true);
    menu_util::click(w());
}

// One mute switch: the menu's copy, the stored "yes"/"no", the sound player's switch, and the
// pressed button's picture.
void main_menu_1::toggle_mute(bool& muted, const char* key, bool& player_switch, engine::name_id swap, engine::handle button) {
    // The click is sent before anything flips, so it goes out under the old mute state.
    menu_util::click(w());
    muted = !muted;
    // Stored before the swap message below, because the button's sprite_switch picks its picture
    // from the stored text. From unmuted, a press makes muted true, stores "yes" and leads to
    // image_2; sent any earlier, the message would draw the old state.
    engine::store_of(w()).set_text(key, muted ? "yes" : "no");
    player_switch = muted;
    w().send(button, swap);
}

void main_menu_1::music_clicked(engine::handle button) {
    // The key and the message belong together: sprite_swap reads "Music" and sprite_swap2 reads
    // "Audio". Crossing them would give the button the look of the other setting.
    toggle_mute(isMusicMute, "Music", GameManager1::isMusicMute, msg::sprite_swap, button);
}

void main_menu_1::sound_clicked(engine::handle button) {
    toggle_mute(isSoundMute, "Audio", GameManager1::isSoundMute, msg::sprite_swap2, button);
}

void main_menu_1::language_change() {
    set_active(languages_panel, true);
    set_active(main_menu_panel, false);
}

void main_menu_1::language_selection_panel(int language) {
    // Both copies are needed. Captions already awake use language_number, but each caption that
    // wakes later reads the number from the store again and would bring back the old language if
    // only the static field had changed.
    engine::store_of(w()).set_int("language_selected", language);
    language_changer::language_number = language;
    // Captions on panels already shown change now; the others as they are shown.
    for (language_changer* caption : w().find_all_of_type<language_changer>()) caption->change_runtime();
    set_active(languages_panel, false);
    set_active(main_menu_panel, true);
    // On a very first run show_first_panels leaves the header unshown, so it appears here, once a
    // language is chosen.
    set_active(header_panel, true);
}

void main_menu_1::rate_us_btn_pressed() {
    AdEmpty::rate_the_game();
    menu_util::click(w());
}

void main_menu_1::more_game_pressed() {
    AdEmpty::open_more_games();
    menu_util::click(w());
}

void main_menu_1::share_game() { AdEmpty::share_the_game(); }

void main_menu_1::open_nec_panel() { set_active(nec_panel, true); }

void main_menu_1::exit() {
    engine::log_debug("退出");
    // Only hands over to AdEmpty; the request to quit is made in close_main_menu_pressed.
    AdEmpty::ADShowQuit_Static();
}

void main_menu_1::close_main_menu_pressed() { w().request_quit(); }

void main_menu_1::show_ads() {
    // ads_obj is looked up by tag in start; while the handle is empty, nothing is sent.
    if (engine::object* ads = ads_obj.get()) ads->send(msg::start_ad);
}

}  // namespace game
