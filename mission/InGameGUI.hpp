#pragma once
// The mission's heads-up display and the owner of the mission state others consult: the mode
// (not started, playing, paused, ended) and the fire permit. Shows health, armour, kills and
// consumables, scores the mission at its end, and handles every in-mission button. One
// behaviour on the "ingamegui" object, written in four files by role: mode and set-up
// (InGameGUI.cpp), displays (_display), buttons (_buttons), the end and its offers (_offers).

#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"

namespace game {

class InGameGUI : public engine::behaviour_of<InGameGUI> {
public:
    static constexpr const char* type_name = "InGameGUI";

    // Mission modes.
    static constexpr int mode_not_started = -1;
    static constexpr int mode_playing = 0;
    static constexpr int mode_paused = 1;
    static constexpr int mode_ended = 2;

    // Counts mission ends in this run for the rating prompt.
    static inline int rate_us_iterator = 1;

    int player_health = 100;
    int shield_value = 0;
    int level_no = 0;
    int total_air_strikes = 0;
    int total_medic_packs = 0;
    int total_shields = 0;

    engine::handle store_controller;  // the "store_item_controller" object
    engine::handle store_script;      // this object, when it carries the legacy store behaviour

    int last_saved_missile_count = 0;
    int total_level_rockets = 0;
    int rocket_remaining = 0;  // kept by the missile launcher
    engine::handle rocket_launcher_obj;

    int Mode = mode_playing;
    bool can_fire = false;
    // The game time scale the pause froze (a bird's or the kill-cam's slow motion, else 1):
    // resume gives it back.
    float time_scale_at_pause = 1;
    bool should_show_crosshair = false;
    bool red_cross_hair = false;
    bool should_show_rate_us = false;

    engine::handle ads_obj;
    engine::handle adv_obj;

    // Panels.
    engine::handle loading_obj;
    engine::handle store_panel;
    engine::handle ingame_penel;
    engine::handle pause_panel;
    engine::handle level_success_panel;
    engine::handle level_fail_panel;
    engine::handle rate_us_panel;
    engine::handle scrath_panel;
    engine::handle share_us_panel;
    engine::handle share_added_coins;
    engine::handle doubled_panel;
    engine::handle armour_label;

    // Labels.
    engine::ref<engine::text> air_strike_count;
    engine::ref<engine::text> medi_kit_count;
    engine::ref<engine::text> health_value_count;
    engine::ref<engine::text> enemies_killed_count;
    engine::ref<engine::text> armour_value_count;
    engine::ref<engine::text> double_coins_text;
    engine::ref<engine::text> game_end_total_coins;
    engine::ref<engine::text> game_end_enimies_killed_count;
    engine::ref<engine::text> game_end_stars;  // the stars this win earned

    // The mission's end and score.
    bool is_game_ended = false;
    bool game_status = false;  // true for a win
    int soldier_killed = 0;
    int infantry_units_killed = 0;  // holds the humvees destroyed
    int heli_destroyed = 0;
    int total_coins = 0;  // this mission's coins

    void awake() override;
    void start() override;

    // Mode and set-up (InGameGUI.cpp).
    void paused_btn_pressed();
    void resume_pressed();
    void make_game_end_mode();
    void start_play();
    engine::routine permit_to_fire();

    // Displays (InGameGUI_display.cpp).
    void health_changes(int overall_damage);
    void set_items_gui_values(int air_strike_value, int medic_pack_value, int shield_count_value);
    void refresh_values();
    void update_soldier_killed();

    // Buttons that leave the mission or open the store (InGameGUI_buttons.cpp).
    void restart_btn_pressed();
    void home_btn_pressed();
    void next_button_pressed();
    void buy_button_pressed();
    void air_strike_pressed();
    void medi_kit_pressed();
    void check_for_rockets();

    // The mission's end and the offers of its panels (InGameGUI_offers.cpp).
    void game_is_ended(bool status);
    void calculate_scores();
    void check_is_heyzap_avail();
    void reward_video_add_coins();
    void share_add_coins();
    void rate_us_pressed();
    void share_game();
    void simple_share();
    void share_close_btn();
    void ok_pressed_doubled();
    void ok_pressed_share_added_coins();
    void open_more_games();
    void remove_ads();
    void show_ads();
    void fbingame() {}

    static const engine::message_table& message_table_of();

    static constexpr float fire_permit_delay = 0.3f;
    static constexpr float end_mode_delay = 1.0f;
    static constexpr float prompt_delay = 0.25f;

private:
    void open_store_from(const engine::handle& back_panel);
    void show_end_panel(const engine::handle& panel);
    void load_scene(std::string_view scene);
    void click_sound() const;
    void send_to_store_controller(engine::name_id op);
};

}  // namespace game
