// The in-game HUD: health and armour, consumables, pause and resume, the buttons that leave the
// mission, the store shortcuts and the end-of-mission offers.

#include "mission/show_values.hpp"
#include "tests/game/mission/mission_fixture.hpp"

namespace mission_test {
namespace {

// Starts the HUD and then empties the log, so a log line found by a test was written by the
// buttons it pressed and not by the start-up. Results are read from the labels, panels, stored
// values and recorded messages.
class hud : public mission_scene {
protected:
    void SetUp() override {
        start_hud();
        engine::log_control::clear();
    }
    // Gathers both kinds of loading request. All "start_loading" notes come before the
    // "start_loading_loaded" ones, so the order in the list is not the order of the presses.
    std::vector<note> loads() const {
        auto out = recorder::of("start_loading");
        for (const auto& n : recorder::of("start_loading_loaded")) out.push_back(n);
        return out;
    }
};

TEST_F(hud, first_frame_shows_full_health_and_no_armour) {
    EXPECT_EQ(gui->health_value_count->get(), "100");
    EXPECT_FALSE(gui->armour_label->active_self());
    EXPECT_EQ(gui->enemies_killed_count->get(), "0");
    EXPECT_TRUE(store().has("video_watched"));
}

// The argument is the total damage, not a change: 0 sent after -120 clears the armour. Health is
// 100 less the damage, held between 0 and 100, and negative damage becomes the shield, so -120
// shows 100 health and 120 armour.
TEST_F(hud, health_changes_shows_health_and_armour) {
    struct row { int damage; const char* health; bool armour; int shield; };
    for (const row& r : {row{-120, "100", true, 120}, row{0, "100", false, 0}, row{35, "65", false, 0},
                         row{130, "0", false, 0}}) {
        // Names the damage value of the row in a failure message.
        SCOPED_TRACE(r.damage);
        gui->owner().send("health_changes"_n, r.damage);
        EXPECT_EQ(gui->health_value_count->get(), r.health);
        EXPECT_EQ(gui->armour_label->active_self(), r.armour);
        EXPECT_EQ(gui->shield_value, r.shield);
        // The armour number matters only while its label is shown.
        if (r.armour) {
            EXPECT_EQ(gui->armour_value_count->get(), std::to_string(r.shield));
        }
    }
}

TEST_F(hud, pause_freezes_time_and_mode_and_resume_restores_them) {
    gui->paused_btn_pressed();
    EXPECT_EQ(w.time().time_scale(), 0.0f);
    EXPECT_EQ(gui->Mode, game::InGameGUI::mode_paused);
    EXPECT_TRUE(gui->pause_panel->active_self());
    EXPECT_FALSE(gui->ingame_penel->active_self());
    gui->resume_pressed();
    EXPECT_EQ(w.time().time_scale(), 1.0f);
    EXPECT_EQ(gui->Mode, game::InGameGUI::mode_playing);
    EXPECT_FALSE(gui->pause_panel->active_self());
    EXPECT_TRUE(gui->ingame_penel->active_self());
    // One click sound for the pause and one for the resume.
    EXPECT_EQ(recorder::of("play_click_sound").size(), 2u);
}

TEST_F(hud, restart_and_home_go_through_the_loading_panel_at_normal_speed) {
    // Time stands still as it does on the pause panel, so the check below shows that the button
    // itself sets it running again.
    w.time().set_time_scale(0);
    gui->loading_obj->set_active(false);
    gui->restart_btn_pressed();
    EXPECT_TRUE(gui->loading_obj->active_self());
    EXPECT_EQ(w.time().time_scale(), 1.0f);
    gui->home_btn_pressed();
    auto l = loads();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].text, "main_menu");
    EXPECT_EQ(l[1].op, "start_loading_loaded");
}

TEST_F(hud, next_mission_goes_on_or_back_to_the_menus) {
    struct row { int from; const char* scene; bool weapon_selection_request; };
    std::vector<bool> requests;
    // Replacing the hook captures each request, including an explicit false, which differs from no
    // request at all.
    game::mission_hooks::set_make_weapon_selection = [&](bool on) { requests.push_back(on); };
    for (const row& r : {row{30, "main_menu", false}, row{60, "main_menu", false}, row{3, "1", false}, row{1, "1", false}}) {
        SCOPED_TRACE(r.from);
        // The notes and requests are emptied for each row, so the single load found belongs to
        // this press.
        recorder::notes.clear();
        requests.clear();
        // The button reads the HUD's own level number and writes the next one to GameManager.
        gui->level_no = r.from;
        gui->next_button_pressed();
        EXPECT_EQ(game::GameManager::level_no, r.from + 1);
        ASSERT_EQ(loads().size(), 1u);
        EXPECT_EQ(loads()[0].text, r.scene);
        // Going to the menus must send one request with false; going on to scene "1" must send
        // none.
        EXPECT_EQ(requests, std::string(r.scene) == "main_menu" ? std::vector<bool>{false} : std::vector<bool>{});
    }
}

// About 100 of the 300 presses should ask for the weapons. The accepted range, above 60 and below
// 150, is several standard deviations wide on each side, so chance alone hardly fails it.
TEST_F(hud, next_mission_from_level_seven_asks_for_the_weapons_one_time_in_three) {
    int to_weapons = 0;
    game::mission_hooks::set_make_weapon_selection = [&](bool on) { to_weapons += on ? 1 : 0; };
    const int runs = 300;
    for (int i = 0; i < runs; ++i) {
        recorder::notes.clear();
        // Set again on each pass, so that each press starts from level 7.
        gui->level_no = 7;
        int before = to_weapons;
        gui->next_button_pressed();
        bool to_menu = loads()[0].text == "main_menu";
        EXPECT_EQ(to_menu, to_weapons == before + 1);  // the menu only with the weapon request
        if (!to_menu) {
            EXPECT_EQ(loads()[0].text, "1");
        }
    }
    EXPECT_GT(to_weapons, runs / 5);
    EXPECT_LT(to_weapons, runs / 2);
}

TEST_F(hud, out_of_consumables_opens_the_store_with_the_way_back) {
    // The first value is the air strike count and the second the medi kits, as the labels here and
    // in the next test show.
    gui->set_items_gui_values(0, 0, 1);
    EXPECT_EQ(gui->air_strike_count->get(), "0");
    gui->air_strike_pressed();
    EXPECT_TRUE(gui->store_panel->active_self());
    EXPECT_FALSE(gui->ingame_penel->active_self());
    auto back = recorder::of("set_prev_panel");
    ASSERT_EQ(back.size(), 1u);
    // The store is handed the panel to return to, here the in-game one that was just hidden.
    EXPECT_EQ(back[0].arg_obj, gui->ingame_penel);
}

TEST_F(hud, an_air_strike_in_stock_goes_to_the_item_controller) {
    engine::object& items = tagged_recorder("items", "store_item_controller");
    // The HUD sends the strike through this handle, so it must point at the recorder before the
    // button is pressed.
    gui->store_controller = items.self();
    gui->set_items_gui_values(2, 1, 0);
    EXPECT_EQ(gui->medi_kit_count->get(), "1");
    gui->air_strike_pressed();
    EXPECT_EQ(recorder::of("bombard_enemies").size(), 1u);
    // Fails only if the HUD swapped its in-game panel for the store, as it does when the stock is
    // empty.
    EXPECT_FALSE(gui->store_panel->active_self() && !gui->ingame_penel->active_self());
}

// The open fail panel decides the way back: it is hidden and passed on as the previous panel in
// place of the in-game one.
TEST_F(hud, buy_after_a_loss_remembers_the_fail_panel) {
    gui->level_fail_panel->set_active(true);
    gui->buy_button_pressed();
    auto back = recorder::of("set_prev_panel");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].arg_obj, gui->level_fail_panel);
    EXPECT_FALSE(gui->level_fail_panel->active_self());
}

// The stored total gains the mission's 40 once more, 140 + 40 = 180, while the end panel shows the
// doubled mission coins, 2 * 40 = 80.
TEST_F(hud, double_coins_credits_the_mission_coins_again) {
    store().set_int("total_coins", 140);
    gui->total_coins = 40;
    gui->reward_video_add_coins();
    EXPECT_EQ(store().get_int("total_coins"), 180);
    EXPECT_EQ(gui->double_coins_text->get(), "80");
    EXPECT_EQ(gui->game_end_total_coins->get(), "80");
    EXPECT_TRUE(gui->doubled_panel->active_self());
}

// Only the reward of 100 is stored. The mission's own 10 coins appear just in the label, 10 + 100
// = 110.
TEST_F(hud, sharing_pays_a_hundred_coins_and_is_remembered) {
    gui->total_coins = 10;
    gui->share_game();
    EXPECT_EQ(store().get_int("share_us_propmt"), 1);
    EXPECT_EQ(store().get_int("total_coins"), 100);
    EXPECT_EQ(gui->game_end_total_coins->get(), "110");
    EXPECT_FALSE(gui->share_us_panel->active_self());
}

// The smaller of the stored and the remaining count is written back, so a mission can lower the
// saved rockets but not raise them: 3 stored and 1 left keeps 1, 1 stored and 4 left keeps 1.
TEST_F(hud, rocket_check_keeps_the_smaller_count) {
    struct row { int stored; int left; int kept; };
    for (const row& r : {row{3, 1, 1}, row{1, 4, 1}, row{0, 2, 0}}) {
        store().set_int("saved_missiles", r.stored);
        gui->rocket_remaining = r.left;
        gui->check_for_rockets();
        EXPECT_EQ(store().get_int("saved_missiles"), r.kept);
    }
}

TEST_F(hud, buttons_without_their_partners_only_log) {
    // Empty handles stand for panels absent from the scene. Each call below has to return normally
    // for the log checks to be reached.
    gui->loading_obj = {};
    gui->store_panel = {};
    gui->restart_btn_pressed();
    gui->medi_kit_pressed();
    gui->remove_ads();
    gui->refresh_values();
    EXPECT_TRUE(engine::log_control::contains("loading panel"));
    EXPECT_TRUE(engine::log_control::contains("store_item_controller not found"));
}

TEST_F(hud, stored_count_labels_show_their_value_each_time_they_are_shown) {
    store().set_int("total_coins", 250);
    store().set_int("medic_pack_count", 2);
    store().set_int("air_strike_count", 4);
    struct row { game::value_type type; const char* shown; };
    // No star values are stored in this test, so the stars row expects "0".
    for (const row& r : {row{game::value_type::coins, "250"}, row{game::value_type::medic, "2"},
                         row{game::value_type::airstrike, "4"}, row{game::value_type::stars, "0"}}) {
        engine::object& o = w.create("count");
        // The object is inactive while its type and label are set, so the value is first shown
        // when it is switched on with both in place.
        o.set_active(false);
        auto& label = o.add<engine::text>("?");
        auto& v = o.add<game::show_values>();
        v.type = r.type;
        v.text = &label;
        o.set_active(true);
        EXPECT_EQ(label.get(), r.shown);
    }
    store().set_int("total_coins", 300);
    auto* coins = w.find_all_of_type<game::show_values>()[0];
    // Switching the object off and on makes the label read the store again and go from 250 to 300.
    coins->owner().set_active(false);
    coins->owner().set_active(true);
    EXPECT_EQ(coins->text->get(), "300");
}

// "9123" drops the 9 and gives 1 + 2 + 3 = 6; "x4a5" drops the x, skips the letter a and gives 4 +
// 5 = 9; together 15.
TEST_F(hud, star_total_adds_the_digits_after_the_first_character) {
    store().set_text("stars_value1", "9123");
    store().set_text("stars_value2", "x4a5");
    EXPECT_EQ(game::show_values::star_total(store()), 15);
    engine::object& o = w.create("stars");
    auto& v = o.add<game::show_values>();
    // The cast makes a type that show() answers with a log line. No label is assigned, so this
    // path must not need one.
    v.type = static_cast<game::value_type>(7);
    v.show();
    EXPECT_TRUE(engine::log_control::contains("select your type"));
}

}  // namespace
}  // namespace mission_test
