// The desktop build's extras: the in-game console, keys for the on-screen controls, the stand-in host.
#include <gtest/gtest.h>

#include <string>

#include "app/desktop_controls.hpp"
#include "app/mission_view.hpp"
#include "app/in_game_console.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/host_bridge.hpp"
#include "engine/ui/button.hpp"
#include "mission/InGameGUI.hpp"
#include "rifle/kill_cam_skip.hpp"

namespace {

// Follows one line from typing to hand-over: text and key events are injected separately, and each
// takes effect when the world steps.
TEST(in_game_console, backquote_opens_typing_builds_a_line_and_return_hands_it_over) {
    engine::world w;
    auto& in = w.add_service<engine::input>(w);
    auto& con = w.create("console").add<app::in_game_console>();
    // Key down and key up get a frame each, so every press is seen as a new one and the key is
    // released before the next.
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
    // The line is misspelt on purpose: backspace turns "levek" into "leve", and the next text
    // completes it to "level 3".
    in.inject_text("levek");
    w.step(1.0f / 60);
    press(engine::key::backspace);
    // The trailing backquote is the character of the key that opens and closes the console. It
    // must be left out of the line, or the result would be "level 3`".
    in.inject_text("l 3`");
    w.step(1.0f / 60);
    EXPECT_FALSE(con.take_line());
    press(engine::key::return_key);
    EXPECT_EQ(con.take_line(), "level 3");
    // Taking a line also removes it, so one Return gives one command however often the console is
    // asked.
    EXPECT_FALSE(con.take_line());
    press(engine::key::backquote);
    EXPECT_FALSE(con.is_open());
}

// While the console is open every game key is typing: space, Z, Esc, G and F reach the line or
// nothing, never the fire, zoom, pause or weapon controls; Esc closes the console without
// pausing, and once it is closed the same keys act again.
TEST(in_game_console, owns_the_keyboard_while_open) {
    engine::world w;
    auto& in = w.add_service<engine::input>(w);
    auto& holder = w.create("console");
    auto& con = holder.add<app::in_game_console>();
    holder.add<app::desktop_controls>();
    // One counter for each control, raised only by its button's callback. They show whether a key
    // got past the console.
    int shots = 0, zooms = 0, pauses = 0;
    w.create("fire_btn").add<engine::button>().callbacks.push_back([&] { ++shots; });
    w.create("zoom_btn").add<engine::button>().callbacks.push_back([&] { ++zooms; });
    auto& hud_obj = w.create("hud");
    hud_obj.set_tag("ingamegui");
    hud_obj.add<game::InGameGUI>();
    w.create("pause_btn").add<engine::button>().callbacks.push_back([&] { ++pauses; });
    // The character is injected in the same frame as its key, so the console and the controls face
    // both at once, as with real typing.
    auto press = [&](engine::key k, std::string_view typed = {}) {
        in.inject_key(k, true);
        if (!typed.empty()) in.inject_text(typed);
        w.step(1.0f / 60);
        in.inject_key(k, false);
        w.step(1.0f / 60);
    };
    press(engine::key::backquote);
    ASSERT_TRUE(con.is_open());
    for (auto [k, ch] : {std::pair{engine::key::z, "z"}, {engine::key::space, " "}, {engine::key::g, "g"}, {engine::key::f, "f"}}) {
        press(k, ch);
        EXPECT_TRUE(in.keyboard_owned());
    }
    EXPECT_FALSE(in.get_key_down(engine::key::space));
    press(engine::key::return_key);
    // The four presses give z, space, g and f in that order, so the space that would otherwise
    // fire ends up as a character in the line.
    EXPECT_EQ(con.take_line(), "z gf");
    // This Escape closes the console, and the count below includes pauses, so the same press must
    // not pause the game as well.
    press(engine::key::escape);
    EXPECT_FALSE(con.is_open());
    EXPECT_EQ(shots + zooms + pauses, 0) << shots << " shots, " << zooms << " zooms, " << pauses << " pauses";
    // The same keys are pressed again with the console closed. Each counter must reach exactly 1,
    // which shows that the keyboard was given back and that one press acts once.
    press(engine::key::space);
    press(engine::key::z);
    press(engine::key::escape);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(zooms, 1);
    EXPECT_EQ(pauses, 1);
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
    // The callback stands in for the real pause by setting Mode. That is the only thing the test
    // changes between the two presses, and it makes the second Escape go to resume_btn although
    // both buttons are there throughout.
    w.create("pause_btn").add<engine::button>().callbacks.push_back([&] { ++pauses; hud.Mode = game::InGameGUI::mode_paused; });
    w.create("resume_btn").add<engine::button>().callbacks.push_back([&] { ++resumes; });
    w.create("keys").add<app::desktop_controls>();
    // The first round must raise pauses and the second resumes, each by one. Releasing the key
    // within the round makes the second Escape a new press.
    for (int i = 0; i < 2; ++i) {
        in.inject_key(engine::key::escape, true);
        w.step(1.0f / 60);
        in.inject_key(engine::key::escape, false);
        w.step(1.0f / 60);
    }
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
}

// Either Shift is HOLD BREATH, which shows only while zoomed.
TEST(desktop_controls, shift_holds_the_breath_while_the_button_shows) {
    for (auto [k, shown] : {std::pair{engine::key::left_shift, true}, {engine::key::right_shift, true},
                            {engine::key::left_shift, false}}) {
        // Each row gets its own world, so no key state, button or count carries over from the row
        // before.
        engine::world w;
        auto& in = w.add_service<engine::input>(w);
        int holds = 0;
        // The button is created under the app's own constant, so a changed name cannot leave the
        // test with a button the controls do not look for.
        engine::object& button = w.create(app::hold_breath_button);
        button.add<engine::button>().callbacks.push_back([&] { ++holds; });
        // In the third row the button exists but is inactive, as when not zoomed, and the press
        // must leave holds at 0.
        button.set_active(shown);
        w.create("keys").add<app::desktop_controls>();
        in.inject_key(k, true);
        w.step(1.0f / 60);
        in.inject_key(k, false);
        w.step(1.0f / 60);
        EXPECT_EQ(holds, shown ? 1 : 0);
    }
}

// The fire keys press the fire button, or, while a kill-cam shows its skip area, that area.
TEST(desktop_controls, the_fire_keys_skip_a_kill_cam_instead_of_firing) {
    // Four rows pair each fire key with and without a kill-cam. The right mouse button is an
    // engine key too, so it is injected just like space.
    struct row {
        engine::key key;
        bool kill_cam;
    } rows[] = {{engine::key::space, false}, {engine::key::mouse_right, false}, {engine::key::space, true},
                {engine::key::mouse_right, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.key == engine::key::space ? "space" : "right button") + (r.kill_cam ? " in a kill-cam" : ""));
        engine::world w;
        auto& in = w.add_service<engine::input>(w);
        int shots = 0, skips = 0;
        w.create("fire_btn").add<engine::button>().callbacks.push_back([&] { ++shots; });
        engine::object& area = w.create(game::kill_cam_skip::area_name);
        area.add<engine::button>().callbacks.push_back([&] { ++skips; });
        // The fire button stays active in every row, so only the skip area's active state decides
        // where the press goes.
        area.set_active(r.kill_cam);
        w.create("keys").add<app::desktop_controls>();
        in.inject_key(r.key, true);
        w.step(1.0f / 60);
        in.inject_key(r.key, false);
        w.step(1.0f / 60);
        // One press must reach exactly one of the two buttons: 1 shot and 0 skips in play, 0 shots
        // and 1 skip in a kill-cam. Checking both counts catches a key that does both.
        EXPECT_EQ(shots, r.kill_cam ? 0 : 1);
        EXPECT_EQ(skips, r.kill_cam ? 1 : 0);
    }
}

}  // namespace
