// The left-handed HUD in the real scenes: the switch in the settings panel, the mission HUD it
// builds (the firing hand's controls on the left, the items on the right, each the mirror of its
// right-handed place) and the side of the screen where a drag turns the view.

#include <map>
#include <string>

#include "tests/content/scenes/scene_fixture.hpp"

#include "engine/input/input.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/left_handed_setting.hpp"
#include "rifle/MouseLook.hpp"

namespace {

using engine::screen_rect;

constexpr float screen_width = 1280;

class left_handed : public scene_world {
protected:
    engine::progress_store& store() { return engine::store_of(*w); }
    void press(std::string_view path) {
        engine::object* o = w->find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->active_in_hierarchy()) << path << " is not on the screen";
        o->get<engine::button>()->click();
        frames(1);
    }
    std::string look(std::string_view path) const {
        engine::object* o = w->find(path);
        auto* i = o ? o->get<engine::image>() : nullptr;
        return i ? std::string(engine::name_of(i->texture)) : "<missing>";
    }
    screen_rect rect_of(std::string_view path) const {
        engine::object* o = w->find(path);
        auto r = o ? w->service<engine::ui_system>()->screen_rect_of(*o) : std::nullopt;
        EXPECT_TRUE(r) << path << " has no place on the screen";
        return r.value_or(screen_rect{});
    }
    // A fresh run with the setting stored (or, with -1, nothing stored), in a started mission of
    // level 2, its opening swing over.
    void mission_with(int setting) {
        w.reset();
        SetUp();
        if (setting >= 0) store().set_int(game::left_handed_setting::key, setting);
        start_mission();
    }
    void start_mission() {
        load("1", 2);
        press("start_panel/start_btn");
        for (int i = 0; i < 600 && !aim().is_flag_ignore_limit; ++i) frames(1);
        ASSERT_TRUE(aim().is_flag_ignore_limit) << "the opening swing should be over";
        frames(30);
    }
    game::MouseLook& aim() const { return *w->find_with_tag("Player")->get_in_children<game::MouseLook>(); }
};

// Each control as the player sees it in both settings: the sided ones are mirrored about the
// screen's upright centre line, the others stay where they are.
TEST_F(left_handed, each_sided_control_is_the_mirror_of_its_right_handed_place_and_the_rest_stay) {
    struct row {
        const char* path;
        bool changes_sides;
    } rows[] = {
        {"ingame_penel/fire_btn", true},        {"ingame_penel/zoom_btn", true},
        {"ingame_penel/zoom_slider", true},     {"ingame_penel/change_weapon_btn", true},
        {"ingame_penel/air_strike_btn", true},  {"ingame_penel/medi_kit_btn", true},
        {"clip_size_panel", true},              {"clip_size_panel/bullet_1", true},
        {"ingame_penel/pause_btn", false},      {"health_value_count", false},
        {"enemies_killed_count", false},
    };
    std::map<std::string, screen_rect> right_handed;
    mission_with(0);
    for (const row& r : rows) right_handed[r.path] = rect_of(r.path);
    mission_with(1);
    for (const row& r : rows) {
        SCOPED_TRACE(r.path);
        const screen_rect before = right_handed[r.path], after = rect_of(r.path);
        const float expected_x = r.changes_sides ? screen_width - (before.x + before.w) : before.x;
        EXPECT_NEAR(after.x, expected_x, 0.01f);
        EXPECT_NEAR(after.y, before.y, 0.01f);
        EXPECT_NEAR(after.w, before.w, 0.01f);
        EXPECT_NEAR(after.h, before.h, 0.01f);
        if (r.changes_sides) {
            EXPECT_NE(after.x, before.x) << "a sided control should have moved";
        }
    }
}

// The zoom slider, its knob at either end, runs into neither the ROCKET button below it nor the
// pause button above it, in either hand.
TEST_F(left_handed, the_zoom_slider_keeps_clear_of_the_rocket_and_pause_buttons) {
    auto apart = [](const screen_rect& a, const screen_rect& b) {
        return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    };
    for (int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        mission_with(setting);
        auto* slider = w->find("ingame_penel/zoom_slider")->get<engine::slider>();
        for (float value : {slider->min_value, slider->max_value}) {
            slider->set_value(value);
            frames(1);
            for (const char* part : {"ingame_penel/zoom_slider", "ingame_penel/zoom_slider/Handle"})
                for (const char* other : {"ingame_penel/change_weapon_btn", "ingame_penel/pause_btn"})
                    EXPECT_TRUE(apart(rect_of(part), rect_of(other))) << part << " at " << value << " runs into " << other;
        }
    }
}

TEST_F(left_handed, a_store_without_the_setting_gets_it_off_and_the_right_handed_hud) {
    mission_with(-1);
    EXPECT_EQ(store().get_int(game::left_handed_setting::key, -1), 0);
    const screen_rect fire = rect_of("ingame_penel/fire_btn"), air = rect_of("ingame_penel/air_strike_btn");
    EXPECT_GT(fire.x, screen_width / 2) << "the fire button belongs at the right";
    EXPECT_LT(air.x + air.w, screen_width / 2) << "the items belong at the left";
}

// A finger dragged on the zoom slider's strip moves the slider and never the view; its mirror
// place on the other edge is view like the rest of the screen. The strip changes sides with the
// setting, so the view is dragged at the right for a left-handed player.
TEST_F(left_handed, a_drag_turns_the_view_on_the_aiming_side_and_not_on_the_slider_side) {
    constexpr float left_edge = 90, right_edge = screen_width - 90;
    struct row {
        int setting;
        float x;
        bool turns;
    } rows[] = {{0, left_edge, true}, {0, right_edge, false}, {1, left_edge, false}, {1, right_edge, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.setting) + " at x " + std::to_string(r.x));
        mission_with(r.setting);
        const screen_rect slider = rect_of("ingame_penel/zoom_slider");
        const float yaw = aim().rotationXtemp, pitch = aim().rotationYtemp;
        auto* in = w->service<engine::input>();
        engine::vec2 at{r.x, slider.y + slider.h / 2};
        in->inject_touch_down(0, at);
        frames(1);
        for (int i = 0; i < 8; ++i) {  // a short diagonal stroke, inside the slider's strip
            at = at + engine::vec2{2, -6};
            in->inject_touch_move(0, at);
            frames(1);
        }
        in->inject_touch_up(0, at);
        frames(2);
        EXPECT_EQ(aim().rotationXtemp != yaw || aim().rotationYtemp != pitch, r.turns);
    }
}

// The switch reads like the mute toggles: grey while off, green while on, each press flipping
// the stored setting; the next mission is built for the hand chosen.
TEST_F(left_handed, the_settings_switch_flips_the_stored_setting_and_the_next_mission_follows_it) {
    store().set_int("first_time", 1);
    load("main_menu");
    EXPECT_EQ(store().get_int(game::left_handed_setting::key, -1), 0) << "seeded off by the menu";
    press("main_menu_panel/setting_btn");
    EXPECT_EQ(look("setting_menu_panel/left_handed_btn"), "toggle_off");
    press("setting_menu_panel/left_handed_btn");
    EXPECT_EQ(store().get_int(game::left_handed_setting::key, -1), 1);
    EXPECT_EQ(look("setting_menu_panel/left_handed_btn"), "toggle_on");
    EXPECT_EQ(look("setting_menu_panel/music_btn"), "toggle_on") << "the music toggle keeps its own look";

    start_mission();
    EXPECT_LT(rect_of("ingame_penel/fire_btn").x, screen_width / 2) << "the fire button belongs at the left now";

    load("main_menu");
    press("main_menu_panel/setting_btn");
    EXPECT_EQ(look("setting_menu_panel/left_handed_btn"), "toggle_on") << "a later visit shows the stored setting";
    press("setting_menu_panel/left_handed_btn");
    EXPECT_EQ(store().get_int(game::left_handed_setting::key, -1), 0);
    EXPECT_EQ(look("setting_menu_panel/left_handed_btn"), "toggle_off");
}

}  // namespace
