// The desktop build's extras: the in-game console, keys for the on-screen controls, the stand-in host.
#include <gtest/gtest.h>

#include <string>

#include "app/desktop_controls.hpp"
#include "app/in_game_console.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/host_bridge.hpp"
#include "engine/ui/button.hpp"
#include "mission/InGameGUI.hpp"
#include "rifle/kill_cam_skip.hpp"

namespace {

TEST(in_game_console, backquote_opens_typing_builds_a_line_and_return_hands_it_over) {
    engine::world w;
    auto& in = w.add_service<engine::input>(w);
    auto& con = w.create("console").add<app::in_game_console>();
    // A press takes two frames, one with the key down and one with it up. Without the release, a
    // later press of the same key would not be a new one.
    auto press = [&](engine::key k) {
        in.inject_key(k, true);
        w.step(1.0f / 60);
        in.inject_key(k, false);
        w.step(1.0f / 60);
    };
    in.inject_text("level 3");  // typed while closed: ignored
    w.step(1.0f / 60);
    press(engine::key::backquote);
    EXPECT_TRUE(con.is_open());
    // The typed line goes "levek", then "leve" after the backspace, then "level 3". The backquote
    // at the end of the next text is left out of the line, since that key works the console.
    in.inject_text("levek");
    w.step(1.0f / 60);
    press(engine::key::backspace);
    in.inject_text("l 3`");
    w.step(1.0f / 60);
    EXPECT_FALSE(con.take_line());
    press(engine::key::return_key);
    EXPECT_EQ(con.take_line(), "level 3");
    // Taking the line also clears it, so one Return hands over one command.
    EXPECT_FALSE(con.take_line());
    press(engine::key::backquote);
    EXPECT_FALSE(con.is_open());
}

}  // namespace

namespace {

TEST(desktop_controls, escape_presses_pause_then_resume) {
    engine::world w;
    auto& in = w.add_service<engine::input>(w);
    auto& hud_obj = w.create("hud");
    hud_obj.set_tag("ingamegui");
    auto& hud = hud_obj.add<game::InGameGUI>();
    int pauses = 0, resumes = 0;
    // Setting the mode stands in for the real pause, and it is the one thing that differs between
    // the two presses: the first finds the game running and clicks pause, the second finds it
    // paused and clicks resume.
    w.create("pause_btn").add<engine::button>().callbacks.push_back([&] { ++pauses; hud.Mode = game::InGameGUI::mode_paused; });
    w.create("resume_btn").add<engine::button>().callbacks.push_back([&] { ++resumes; });
    w.create("keys").add<app::desktop_controls>();
    for (int i = 0; i < 2; ++i) {
        in.inject_key(engine::key::escape, true);
        w.step(1.0f / 60);
        in.inject_key(engine::key::escape, false);
        w.step(1.0f / 60);
    }
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
}

// The fire keys press the fire button, or, while a kill-cam shows its skip area, that area.
TEST(desktop_controls, the_fire_keys_skip_a_kill_cam_instead_of_firing) {
    // Both fire keys are tried with and without a kill-cam, four rows in total.
    struct row {
        engine::key key;
        bool kill_cam;
    } rows[] = {{engine::key::space, false}, {engine::key::mouse_right, false}, {engine::key::space, true},
                {engine::key::mouse_right, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.key == engine::key::space ? "space" : "right button") + (r.kill_cam ? " in a kill-cam" : ""));
        // A fresh world per row keeps key states and buttons of one row out of the next.
        engine::world w;
        auto& in = w.add_service<engine::input>(w);
        int shots = 0, skips = 0;
        w.create("fire_btn").add<engine::button>().callbacks.push_back([&] { ++shots; });
        engine::object& area = w.create(game::kill_cam_skip::area_name);
        area.add<engine::button>().callbacks.push_back([&] { ++skips; });
        // The area exists in all four rows and is merely inactive in two, so it is its being
        // active that must decide where the key goes.
        area.set_active(r.kill_cam);
        w.create("keys").add<app::desktop_controls>();
        in.inject_key(r.key, true);
        w.step(1.0f / 60);
        in.inject_key(r.key, false);
        w.step(1.0f / 60);
        // Checking both counters shows that a key does one thing or the other: a skip must not
        // also fire a shot.
        EXPECT_EQ(shots, r.kill_cam ? 0 : 1);
        EXPECT_EQ(skips, r.kill_cam ? 1 : 0);
    }
}

}  // namespace
