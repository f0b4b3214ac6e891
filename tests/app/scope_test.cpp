// The scope as a marksman feels it, played on level 1 with the game's own scene: the kick of a
// shot keeps the point aimed at inside the inner half of the glass and settles within 0.35 s,
// while the plain view keeps its old kick; the aim drifts through the scope only, a held breath
// steadies it, and the setting turns it off.
#include <gtest/gtest.h>

#include <cmath>

#include "app/autoplay.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "live_mission.hpp"
#include "app/mission_view.hpp"
#include "mission/sway_setting.hpp"
#include "rifle/FPSController.hpp"
#include "rifle/rifle_physics.hpp"
#include "rifle/scope_optics.hpp"
#include "rifle/scope_surround.hpp"

namespace {

using engine::vec3;
using live_mission::mission;

// Turns onto `soldier` through the built-in player's drags, then lets the finger go and the
// view come to rest.
bool aim_at(mission& m, engine::object& soldier) {
    app::autoplay aimer(m.w);
    bool on = false;
    for (int i = 0; i < 600 && !on; ++i) {
        on = aimer.aim_at(soldier);
        m.frame();
    }
    aimer.lift();
    m.frames(30);
    return on;
}

// Where the shot through the crosshair meets the world now.
bool crosshair_point(mission& m, vec3& point) {
    engine::camera& cam = mission::cam();
    game::rifle_physics::shot_hit hit;
    engine::vec2 mid{m.gun->screen_width_mid, m.gun->screen_height_mid};
    if (!game::rifle_physics::cast_shot(m.w, cam.screen_point_to_ray(mid), game::Gun::shot_range,
                                        game::Gun::ignored_layer, hit))
        return false;
    point = hit.point;
    return true;
}

// How far `point` shows from the middle of the screen, in scope radii.
float off_centre(const vec3& point) {
    engine::camera& cam = mission::cam();
    vec3 s = cam.world_to_screen_point(point);
    engine::vec2 size = cam.screen_size();
    float radius = game::scope_surround{}.radius * size.y;
    return std::hypot(s.x - size.x / 2, s.y - size.y / 2) / radius;
}

struct kick_case {
    const char* view;
    bool zoomed;
    float slider;
};

TEST(scope_kick, keeps_the_point_aimed_at_inside_the_inner_half_and_settles_within_a_third_of_a_second) {
    const kick_case cases[] = {
        {"opening zoom", true, game::scope_optics::slider_start},
        {"full zoom", true, game::scope_optics::slider_max},
    };
    for (const kick_case& c : cases) {
        SCOPED_TRACE(c.view);
        mission m(1, {{game::sway_setting::key, "no"}});  // the drift is tested on its own
        ASSERT_TRUE(m.ready);
        auto soldiers = m.keep_nearest(2);  // two left: the shot is an ordinary one, not the kill-cam
        ASSERT_EQ(soldiers.size(), 2u);
        app::mission_view view(m.w);
        m.gun->Zoom();
        view.zoom_slider()->set_value(c.slider);
        m.frames(5);
        ASSERT_TRUE(aim_at(m, *soldiers[0]));
        vec3 aimed;
        ASSERT_TRUE(crosshair_point(m, aimed));
        ASSERT_LT(off_centre(aimed), 0.01f);

        m.gun->Shoot();
        ASSERT_EQ(m.gun->gunState, game::Gun::state_cooling);
        float worst = 0;
        const int settle_frames = static_cast<int>(std::ceil(game::scope_sway::settle_time * 60));
        for (int f = 1; f <= 40; ++f) {
            m.frame();
            float off = off_centre(aimed);
            worst = std::max(worst, off);
            EXPECT_LE(off, 0.5f) << "frame " << f << " after the shot";
            if (f >= settle_frames) {
                EXPECT_LE(off, 0.02f) << "frame " << f << ": not settled";
            }
        }
        EXPECT_GT(worst, 0.1f) << "the shot hardly kicked";
    }
}

TEST(scope_kick, the_plain_view_keeps_its_full_kick_and_slow_decay) {
    mission m(1);
    ASSERT_TRUE(m.ready);
    m.keep_nearest(2);
    auto* motor = m.gun->FPSmotor.get();
    ASSERT_NE(motor, nullptr);
    m.gun->Shoot();
    EXPECT_FLOAT_EQ(motor->stunY, m.gun->KickPower);
    float before = motor->stunY;
    for (int f = 0; f < 3; ++f) {
        m.frame();
        EXPECT_NEAR(motor->stunY, before * 19 / 20, 1e-4f);
        before = motor->stunY;
    }
}

// The widest the view turns off the player's own heading over `seconds`, in degrees.
float widest_drift(mission& m, float seconds) {
    const engine::object& player = m.gun->owner().root();
    float widest = 0;
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
        m.frame();
        float cos_off = engine::dot(mission::cam().owner().forward(), player.forward());
        widest = std::max(widest, std::acos(std::clamp(cos_off, -1.0f, 1.0f)) * engine::rad_to_deg);
    }
    return widest;
}

TEST(scope_sway, the_aim_drifts_through_the_scope_and_a_held_breath_steadies_it) {
    mission m(1);
    ASSERT_TRUE(m.ready);
    m.keep_nearest(0);
    EXPECT_LT(widest_drift(m, 2), 0.01f) << "the plain view sways";
    m.gun->Zoom();
    app::mission_view(m.w).zoom_slider()->set_value(game::scope_optics::slider_start);
    float fov = 40 - game::scope_optics::slider_start * m.gun->zoom_threshold;
    float amplitude = game::scope_sway::amplitude(fov, m.gun->fovTemp, 0);
    float free = widest_drift(m, game::scope_sway::loop_seconds);
    EXPECT_GT(free, 0.8f * amplitude);
    EXPECT_LT(free, 1.3f * amplitude);
    // Mid-drift the shot goes where the crosshair is as the fire button clicks (on a wall put up
    // ahead of the view).
    engine::object& wall = m.w.create("test_wall");
    const engine::object& eye = mission::cam().owner();
    wall.set_position(eye.position() + eye.forward() * 50.0f);
    wall.set_rotation(engine::look_rotation(eye.forward()));
    wall.add<engine::box_collider>(vec3{40, 40, 0.5f});
    m.frame();
    vec3 crosshair, struck;
    ASSERT_TRUE(crosshair_point(m, crosshair));
    game::rifle_physics::shot_hit hit;
    ASSERT_TRUE(m.gun->shot_hit_now(hit));
    struck = hit.point;
    EXPECT_LT(engine::distance(crosshair, struck), 1e-3f);
    ASSERT_NE(app::mission_view(m.w).button_named(app::hold_breath_button), nullptr) << "no HOLD BREATH while zoomed";
    app::mission_view(m.w).button_named(app::hold_breath_button)->get<engine::button>()->click();
    m.frames(30);  // the breath eases in
    EXPECT_LT(widest_drift(m, 2.4f), 0.25f * amplitude) << "held, it still sways";
    m.frames(60);
    EXPECT_GT(widest_drift(m, game::scope_sway::loop_seconds / 2), 1.05f * amplitude) << "winded, it sways no more";
}

TEST(scope_sway, the_setting_off_holds_the_scope_still_and_puts_the_breath_button_away) {
    mission m(1, {{game::sway_setting::key, "no"}});
    ASSERT_TRUE(m.ready);
    m.keep_nearest(0);
    m.gun->Zoom();
    m.frames(2);
    EXPECT_LT(widest_drift(m, 3), 0.001f);
    EXPECT_EQ(app::mission_view(m.w).button_named(app::hold_breath_button), nullptr);
}

}  // namespace
