// The HUD's controls in the real mission scene: pause and resume, the buttons that leave the
// mission through the loading screen, and the store with its way back.

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/content/scenes/scene_fixture.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "menus/store_selection.hpp"
#include "engine/store/store_service.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/mission_hooks.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/MouseLook.hpp"

namespace {

class mission_controls : public scene_world {
protected:
    void TearDown() override { game::mission_hooks::set_make_weapon_selection = {}; }

    game::InGameGUI& gui() const { return *w->find_with_tag("ingamegui")->get<game::InGameGUI>(); }
    game::MouseLook& look() const { return *w->find_with_tag("Player")->get_in_children<game::MouseLook>(); }

    void press(std::string_view path) {
        engine::object* o = w->find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->active_in_hierarchy()) << path;
        o->get<engine::button>()->click();
        frames(1);
    }
    // Level `level` started, its opening swing over, so drags turn the aim.
    void play(int level) {
        load("1", level);
        press("start_panel/start_btn");
        for (int i = 0; i < 600 && !look().is_flag_ignore_limit; ++i) frames(1);
        ASSERT_TRUE(look().is_flag_ignore_limit);
    }
    // No air strike or medic kit in the store: their buttons open the store instead.
    void nothing_in_stock() {
        engine::store_of(*w).set_int("air_strike_count", 0);
        engine::store_of(*w).set_int("medic_pack_count", 0);
        gui().refresh_values();
    }
    // A finger dragged across the middle of the screen for `n` frames.
    void drag(int n) {
        auto* in = w->service<engine::input>();
        engine::vec2 at{640, 300};
        in->inject_touch_down(0, at);
        frames(1);
        for (int i = 0; i < n; ++i) {
            at.x += 8;
            in->inject_touch_move(0, at);
            frames(1);
        }
        in->inject_touch_up(0, at);
        frames(1);
    }
    std::vector<engine::vec3> positions(engine::name_id tag) const {
        std::vector<engine::vec3> out;
        for (const auto& o : w->find_all_with_tag(tag)) out.push_back(o->position());
        return out;
    }
    std::string shown(std::string_view path) const {
        engine::object* o = w->find(path);
        auto* t = o ? o->get<engine::text>() : nullptr;
        return t ? t->get() : "<none>";
    }
};

TEST_F(mission_controls, pause_freezes_the_soldiers_their_fire_and_the_aim_and_resume_restores_them) {
    play(12);
    w->send_to_all_tagged(game::tag::enemy_soldier, game::msg::start_shooting, {}, true);  // as a first hit does
    frames(6 * 60);
    auto soldiers = positions(game::tag::enemy_soldier);
    frames(30);
    ASSERT_NE(positions(game::tag::enemy_soldier), soldiers) << "the alarmed soldiers should be moving";

    press("ingame_penel/pause_btn");
    EXPECT_EQ(gui().Mode, game::InGameGUI::mode_paused);
    EXPECT_EQ(w->time().time_scale(), 0.0f);
    soldiers = positions(game::tag::enemy_soldier);
    auto bullets = positions(game::tag::enemy_bullet);
    float turn = look().rotationX;
    std::string health = shown("ingame_penel/health_value_count");
    drag(30);
    frames(240);
    EXPECT_EQ(positions(game::tag::enemy_soldier), soldiers);
    EXPECT_EQ(positions(game::tag::enemy_bullet), bullets);
    EXPECT_EQ(look().rotationX, turn);
    EXPECT_EQ(shown("ingame_penel/health_value_count"), health);

    press("pause_panel/resume_btn");
    EXPECT_EQ(gui().Mode, game::InGameGUI::mode_playing);
    EXPECT_EQ(w->time().time_scale(), 1.0f);
    drag(30);
    EXPECT_NE(look().rotationX, turn);
    EXPECT_NE(positions(game::tag::enemy_soldier), soldiers);
    int fired = 0;
    for (int i = 0; i < 10 * 60 && !fired; ++i, frames(1)) fired = static_cast<int>(positions(game::tag::enemy_bullet).size());
    EXPECT_GT(fired, 0) << "the soldiers should fire again";
}

// Every button that leaves the mission shows the loading screen, which holds "99%" for 15
// frames before the next scene starts.
TEST_F(mission_controls, leaving_buttons_go_through_the_loading_screen) {
    struct row { const char* name; int level; const char* panel; const char* button; const char* scene; int next_level; };
    std::vector<bool> weapon_requests;
    game::mission_hooks::set_make_weapon_selection = [&](bool on) { weapon_requests.push_back(on); };
    for (const row& r : {row{"restart", 5, "pause_panel", "restart_btn", "1", 5},
                         row{"home", 5, "pause_panel", "home_btn", "main_menu", 5},
                         row{"next from 3", 3, "level_success_panel", "next_btn", "1", 4},
                         row{"next from 30", 30, "level_success_panel", "next_btn", "main_menu", 31}}) {
        SCOPED_TRACE(r.name);
        weapon_requests.clear();
        play(r.level);
        if (std::string(r.panel) == "pause_panel") press("ingame_penel/pause_btn");
        else gui().level_success_panel->set_active(true);  // as the mission's end shows it
        press(std::string(r.panel) + "/" + r.button);
        EXPECT_EQ(w->time().time_scale(), 1.0f);
        ASSERT_NE(w->find("loadingPanel"), nullptr);
        int held = 0, waited = 0;
        for (; w->scenes().active_name() == "1" && w->find("loadingPanel") && waited < 120; ++waited) {
            held += shown("loadingPanel/percentage") == "99%";
            frames(1);
        }
        EXPECT_EQ(held, 15);
        EXPECT_EQ(w->scenes().active_name(), r.scene);
        EXPECT_EQ(game::GameManager::level_no, r.next_level);
        if (r.next_level == 31) {
            EXPECT_EQ(weapon_requests, std::vector<bool>{false});
        }
    }
}

TEST_F(mission_controls, the_store_opened_from_the_hud_leads_back_to_the_panel_it_came_from) {
    play(2);
    nothing_in_stock();
    ASSERT_EQ(gui().total_air_strikes, 0);
    for (const char* button : {"air_strike_btn", "medi_kit_btn"}) {
        SCOPED_TRACE(button);
        press(std::string("ingame_penel/") + button);
        EXPECT_NE(w->find("store_panel"), nullptr);
        EXPECT_EQ(w->find("ingame_penel"), nullptr);
        EXPECT_EQ(w->time().time_scale(), 0.0f);
        press("store_panel/back_btn");
        EXPECT_EQ(w->find("store_panel"), nullptr);
        EXPECT_NE(w->find("ingame_penel/fire_btn"), nullptr);
        EXPECT_EQ(w->time().time_scale(), 1.0f);
    }
    // After a loss the store opens from the failure panel and returns to it.
    w->find("ingame_penel")->set_active(false);
    gui().level_fail_panel->set_active(true);
    press("level_fail_panel/buy_btn");
    press("store_panel/back_btn");
    EXPECT_NE(w->find("level_fail_panel/restart_btn"), nullptr);
    EXPECT_EQ(w->find("ingame_penel"), nullptr);
    // Opened with no panel to return to, back says so.
    press("level_fail_panel/buy_btn");
    w->find("store_panel")->get<game::store_selection>()->prev_panel = {};
    engine::log_control::clear();
    press("store_panel/back_btn");
    EXPECT_TRUE(engine::log_control::contains("no panel to go back to"));
}

// The store's play button: before the mission's end back to the panel that opened the store, the
// game running again; after the end the same level once more, through the loading screen.
TEST_F(mission_controls, the_stores_play_button_returns_to_the_mission_or_plays_it_again_after_its_end) {
    play(5);
    nothing_in_stock();
    press("ingame_penel/air_strike_btn");
    EXPECT_EQ(w->time().time_scale(), 0.0f);
    press("store_panel/play_btn");
    EXPECT_EQ(w->find("store_panel"), nullptr);
    EXPECT_NE(w->find("ingame_penel/fire_btn"), nullptr);
    EXPECT_EQ(w->time().time_scale(), 1.0f);

    w->find_with_tag("ingamegui")->get<game::GameManager>()->player_dead();
    frames(90);
    ASSERT_NE(w->find("level_fail_panel"), nullptr);
    press("level_fail_panel/buy_btn");
    press("store_panel/play_btn");
    EXPECT_NE(w->find("loadingPanel"), nullptr);
    frames(30);
    EXPECT_EQ(game::GameManager::level_no, 5);
    EXPECT_NE(w->find("start_panel"), nullptr);
    EXPECT_EQ(gui().Mode, game::InGameGUI::mode_not_started);
}

// The README's table of the HUD's buttons, panel by panel, as the mission scene builds them.
std::map<std::string, std::vector<std::string>> readme_hud_buttons() {
    std::ifstream in(SNIPER_SOURCE_DIR "/README.md");
    std::map<std::string, std::vector<std::string>> out;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#", 0) == 0) inside = line == "### Buttons of the mission HUD";
        if (!inside || line.rfind("| `", 0) != 0) continue;
        std::vector<std::string> names;
        for (std::size_t at = line.find('`'); at != std::string::npos; at = line.find('`', at)) {
            std::size_t end = line.find('`', at + 1);
            names.push_back(line.substr(at + 1, end - at - 1));
            at = end + 1;
        }
        out[names[0]] = {names.begin() + 1, names.end()};
    }
    return out;
}

TEST_F(mission_controls, the_readme_lists_every_button_of_the_hud) {
    load("1", 2);
    std::map<std::string, std::vector<std::string>> built;
    engine::object* root = w->find_with_tag("ingamegui");
    for (engine::object* panel : root->children())
        for (auto* b : panel->get_all_in_children<engine::button>(true)) {
            auto& names = built[panel->name()];  // a name that repeats in a panel is listed once
            if (std::find(names.begin(), names.end(), b->owner().name()) == names.end()) names.push_back(b->owner().name());
        }
    EXPECT_EQ(readme_hud_buttons(), built);
}

}  // namespace

namespace {

// The head-shot blip flashes for about a second of real time and goes, in play and in the
// kill-cam's slow motion alike; shown again, it starts over.
TEST_F(mission_controls, the_head_shot_blip_goes_after_a_second) {
    load("1", 4);
    press("start_panel/start_btn");
    for (float scale : {1.0f, 0.1f}) {
        SCOPED_TRACE(scale);
        w->time().set_time_scale(scale);
        engine::object* blip = w->find_with_tag("ingamegui")->find_child("ingame_penel/head_shot_obj");
        ASSERT_NE(blip, nullptr);
        blip->set_active(true);
        frames(54);  // 0.9 s
        EXPECT_TRUE(blip->active_self());
        frames(12);
        EXPECT_FALSE(blip->active_self());
    }
}

}  // namespace
