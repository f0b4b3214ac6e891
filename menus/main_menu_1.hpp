#pragma once
// The main menu's controller: seeds the progress store on first use, offers the language list on
// the very first run, switches the menu panels (main menu, settings, missions, levels, weapons,
// languages, coin packs), toggles music and sound, and leads through the mission and level
// choice to the weapon selection, handing the chosen level to the mission through
// GameManager::level_no.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/store/progress_store.hpp"

namespace game {

class main_menu_1 : public engine::behaviour_of<main_menu_1> {
public:
    static constexpr const char* type_name = "main_menu_1";
    static constexpr int levels_per_mission = 30;

    static inline int mission_no = 0;  // the chosen mission, 0..2, for the life of the run

    bool isMusicMute = false;
    bool isSoundMute = false;
    engine::handle main_menu_panel, header_panel, setting_menu_panel, mission_selection_panel, level_selection_panel,
        Weapon_Selection, languages_panel, nec_panel, adv_panel, rate_us_panel, share_panel;
    engine::handle env_obj;
    int level_no = 0;
    int levels_unlocked = 1;
    engine::handle ads_obj;
    bool first_time = false;

    void start() override;

    void play_btn_presssed();
    void mission_btn_pressed(int mission);
    void back_of_mission_pressed();
    void level_btn_pressed(int level);
    void back_of_level_selection_pressed();
    void setting_btn_pressed();
    void back_of_setting_pressed();
    void music_clicked(engine::handle button);
    void sound_clicked(engine::handle button);
    void language_change();
    void language_selection_panel(int language);
    void rate_us_btn_pressed();
    void more_game_pressed();
    void share_game();
    void open_nec_panel();
    void exit();
    void close_main_menu_pressed();
    void show_ads();
    void open_more_games1() {}
    void privacy_btn() {}
    void fb() {}
    void remove_ads() {}

    // The keys every run relies on, each written only when missing; a balance below zero or an
    // unlocked level below 1 is set right. The mission scene seeds the same way, so a first run
    // straight into a mission keeps its progress.
    static void seed_store(engine::progress_store& store);

    static const engine::message_table& message_table_of();

private:
    void choose_level(int level);
    void show_first_panels();
    void toggle_mute(bool& muted, const char* key, bool& player_switch, engine::name_id swap, engine::handle button);
};

}  // namespace game
