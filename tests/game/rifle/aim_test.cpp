// Aiming: the opening swing, drags scaled by the field of view and the sensitivity setting, the
// level's limits, the zoom slider's touches, the HUD's mode, and the fire and zoom buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/array_start_pos.hpp"
#include "rifle/FPSInputController.hpp"
#include "rifle/GunHanddle.hpp"
#include "rifle/MouseLook.hpp"
#include "rifle/sensitivity_value.hpp"
#include "rifle_scene.hpp"

namespace rifle_test {
namespace {

using engine::vec2;
using engine::vec3;
using game::MouseLook;

float signed_angle(float a) { return a > 180 ? a - 360 : a; }

// The player with the look controller and the HUD; frames of exactly one physics step.
class aim_scene {
public:
    explicit aim_scene(const vec3* level_limits = nullptr) : w((reset_statics(), 3)) {
        in = &w.add_service<engine::input>(w);
        ui = &w.add_service<engine::ui_system>(w);
        w.add_service<engine::store_service>();
        engine::object& cam_obj = w.create("Main Camera");
        cam_obj.set_tag("MainCamera");
        cam = &cam_obj.add<engine::camera>();
        engine::object& hud_obj = w.create("hud");
        hud_obj.set_tag("ingamegui");
        hud = &hud_obj.add<game::InGameGUI>();
        player = &w.create("Player");
        player->set_tag("Player");
        look = &player->add<MouseLook>();
        if (level_limits) {
            engine::object& env = w.create("env");
            env.set_tag("env");
            env.add<game::array_start_pos>().rot_x_limits = *level_limits;
        }
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) w.step(engine::clock::fixed_step);
    }
    // A finger put down at `from` (window pixels), moved by (dx, dy) with y up, and lifted.
    void drag(float dx, float dy, vec2 from = {640, 360}) {
        in->inject_touch_down(0, from);
        steps(1);
        vec2 to{from.x + dx, from.y - dy};
        in->inject_touch_move(0, to);
        steps(1);
        in->inject_touch_up(0, to);
        steps(1);
    }
    float yaw() const { return signed_angle(player->euler_angles_world().y); }
    float pitch() const { return signed_angle(player->euler_angles_world().x); }
    void expect_view(float expected_yaw, float expected_pitch, float tolerance = 0.01f) const {
        EXPECT_NEAR(yaw(), expected_yaw, tolerance);
        EXPECT_NEAR(pitch(), expected_pitch, tolerance);
    }

    engine::world w;
    engine::input* in;
    engine::ui_system* ui;
    engine::camera* cam;
    game::InGameGUI* hud;
    engine::object* player;
    MouseLook* look;
};

constexpr int settle = 300;

TEST(aim, opening_swing_heads_for_the_default_heading_without_a_level) {
    aim_scene s;
    s.steps(settle);
    EXPECT_TRUE(s.look->is_flag_ignore_limit);
    EXPECT_FLOAT_EQ(s.look->rotationXtemp, 35);
    EXPECT_FLOAT_EQ(s.look->minimumX, -360);
    EXPECT_FLOAT_EQ(s.look->maximumY, 60);
    // The view follows the target only while it swings or a finger drags.
    EXPECT_GT(s.yaw(), 10);
    EXPECT_LT(s.yaw(), 35);
}

struct drag_case {
    float sensitivity;
    float fov;
    float dx;
    float turn;
};

class aim_drag : public ::testing::TestWithParam<drag_case> {};

TEST_P(aim_drag, turns_by_the_field_of_view_scaled_sensitivity) {
    const drag_case c = GetParam();
    aim_scene s;
    s.steps(settle);
    MouseLook::sensitivity = c.sensitivity;
    s.cam->field_of_view = c.fov;
    float target_before = s.look->rotationXtemp;
    float yaw_before = s.yaw();
    s.drag(c.dx, 0);
    EXPECT_NEAR(s.look->rotationXtemp - target_before, c.turn, 0.01f);
    EXPECT_NEAR(s.look->rotationYtemp, 0, 0.01f);
    // The player turns toward the new target, and not past it.
    float to_go = s.look->rotationXtemp - yaw_before;
    float turned = s.yaw() - yaw_before;
    EXPECT_GT(turned * to_go, 0);
    EXPECT_LT(std::fabs(turned), std::fabs(to_go));
}

INSTANTIATE_TEST_SUITE_P(rifle, aim_drag,
                         ::testing::Values(drag_case{1, 60, 100, 10}, drag_case{1, 15, 100, 2.5f}, drag_case{0.1f, 60, 100, 1},
                                           drag_case{2, 60, 100, 20}, drag_case{1, 60, -150, -15}));

// A finger that carries the drag over `moves` steps, then keeps wiggling by half a pixel so the
// view (which follows only while the finger moves) catches up with the target.
void long_drag(aim_scene& s, float dx, float dy, int moves) {
    engine::vec2 at{640, 360};
    s.in->inject_touch_down(0, at);
    s.steps(1);
    const float n = static_cast<float>(moves);
    for (int i = 0; i < 2 * moves; ++i) {
        engine::vec2 step = i < moves ? engine::vec2{dx / n, -dy / n} : engine::vec2{i % 2 == 0 ? 0.5f : -0.5f, 0};
        at = at + step;
        s.in->inject_touch_move(0, at);
        s.steps(1);
    }
    s.in->inject_touch_up(0, at);
    s.steps(1);
}

TEST(aim, level_limits_hold_after_the_swing_and_do_not_wind_up) {
    const vec3 limits{20, -30, 5};  // maximum yaw, minimum yaw, start heading
    aim_scene s(&limits);
    s.look->noiseX = s.look->noiseY = 0;  // no wobble: the limits alone
    s.steps(settle);
    EXPECT_FLOAT_EQ(s.look->rotationXtemp, 5);

    long_drag(s, 600, 0, 200);  // +60 degrees wanted
    EXPECT_NEAR(s.look->rotationXtemp, 20, 0.06f);
    EXPECT_NEAR(s.yaw(), 20, 0.1f);
    s.drag(-100, 0);  // back from the limit at once: nothing wound up beyond it
    EXPECT_NEAR(s.look->rotationXtemp, 10, 0.06f);
    long_drag(s, -1200, 0, 200);
    EXPECT_NEAR(s.yaw(), -30, 0.1f);

    long_drag(s, 0, 1000, 200);  // dragging up looks up, as far as the pitch limit
    EXPECT_NEAR(s.pitch(), -60, 0.1f);
}

TEST(aim, a_touch_that_does_not_move_changes_nothing) {
    aim_scene s;
    s.steps(settle);
    float yaw = s.yaw();
    s.in->inject_touch_down(0, {300, 300});
    s.steps(20);
    s.in->inject_touch_up(0, {300, 300});
    s.steps(settle);
    s.expect_view(yaw, 0, 1e-4f);
    EXPECT_FLOAT_EQ(s.look->rotationXtemp, 35);
}

TEST(aim, any_mode_but_playing_blocks_the_swing_and_the_drag) {
    aim_scene s;
    s.hud->Mode = game::InGameGUI::mode_paused;
    s.steps(settle);
    EXPECT_FALSE(s.look->is_flag_ignore_limit);
    s.expect_view(0, 0, 1e-4f);

    s.hud->Mode = game::InGameGUI::mode_playing;
    s.steps(settle);
    float yaw = s.yaw();
    s.hud->Mode = game::InGameGUI::mode_ended;
    s.drag(100, 50);
    s.steps(settle);
    s.expect_view(yaw, 0, 1e-4f);
    EXPECT_FLOAT_EQ(s.look->rotationXtemp, 35);
}

TEST(aim, a_drag_on_the_zoom_slider_never_turns_the_view) {
    aim_scene s;
    engine::object& canvas = s.w.create("canvas");
    canvas.add<engine::canvas>();
    engine::object& slider_obj = s.w.create("zoom slider", &canvas);
    slider_obj.add<engine::rect_transform>().place({1, 0.5f}, {-100, 0}, {100, 400});
    slider_obj.add<engine::image>();
    slider_obj.add<engine::slider>();
    s.look->slider_obj = slider_obj.self();
    s.look->slider_tex = slider_obj.self();
    s.steps(settle);

    float yaw = s.yaw();
    s.drag(0, 100, {1180, 360});  // on the slider, at the right edge of a 1280x720 screen
    s.steps(settle);
    s.expect_view(yaw, 0, 1e-4f);
    EXPECT_FLOAT_EQ(s.look->rotationYtemp, 0);
}

TEST(aim, sensitivity_comes_from_the_store_and_the_slider_stores_it) {
    aim_scene s;
    engine::object& panel = s.w.create("settings");
    engine::slider& slider = panel.add<engine::slider>();
    auto& setting = panel.add<game::sensitivity_value>();
    setting.sen_slider = &slider;
    s.steps(1);
    engine::progress_store& store = engine::store_of(s.w);
    EXPECT_FLOAT_EQ(store.get_float("sen_value"), 1.0f);  // stored on the first opening
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    EXPECT_FLOAT_EQ(MouseLook::sensitivity, 1.0f);

    slider.set_value(0.01f);
    setting.on_slider_change();
    EXPECT_FLOAT_EQ(store.get_float("sen_value"), 0.1f);
    EXPECT_FLOAT_EQ(MouseLook::sensitivity, 0.1f);
    EXPECT_FLOAT_EQ(slider.value(), 0.05f);
}

TEST(aim, fire_and_zoom_buttons_reach_the_rifle_through_the_holder) {
    rifle_scene s;
    s.w.add_service<engine::ui_system>(s.w);
    engine::object& spare = s.w.create("rifle 2", &s.player);  // the tested rifle is rifle 1, the first-run choice
    spare.add<game::Gun>();
    auto& holder = s.player.add<game::GunHanddle>();
    holder.FPScamera = &s.cam;
    s.player.add<game::FPSInputController>();
    engine::object& canvas = s.w.create("canvas");
    canvas.add<engine::canvas>();
    auto bound_button = [&](const char* name, const char* op) -> engine::button& {
        engine::object& o = s.w.create(name, &canvas);
        o.add<engine::image>();
        auto& b = o.add<engine::button>();
        b.bind(s.player.self(), op);
        return b;
    };
    engine::button& fire_button = bound_button("fire_btn", "shoot_pressed");
    engine::button& zoom_button = bound_button("zoom_btn", "zoom_pressed");
    s.seconds(0.3f);  // past the fire rate
    ASSERT_EQ(holder.CurrentGun.get(), &s.gun);
    int rounds = s.gun.AmmoIn;

    fire_button.click();
    EXPECT_EQ(s.gun.AmmoIn, rounds - 1);
    zoom_button.click();
    EXPECT_TRUE(game::Gun::Zooming);
}

}  // namespace
}  // namespace rifle_test
