// What the scope does to the aim between shots: the figure-of-eight's size by zoom and damage,
// the held breath and its recovery, and the range readout against a wall at known distances.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/text.hpp"
#include "rifle/ballistics.hpp"
#include "rifle/breath_gauge.hpp"
#include "rifle/scope_holdover.hpp"
#include "rifle/scope_range.hpp"
#include "rifle/scope_sway.hpp"
#include "rifle_scene.hpp"

namespace rifle_test {
namespace {

namespace sway = game::scope_sway;

TEST(scope_sway, the_drift_grows_with_magnification_and_damage) {
    struct row {
        float fov, damage, expected;  // degrees of half-width
    };
    const row rows[] = {
        {60, 0, 0.05f},                      // the plain view: magnification 1
        {15, 0, 0.1f},                       // 4x
        {8, 0, 0.05f * std::sqrt(7.5f)},     // the opening zoom
        {8, 50, 0.075f * std::sqrt(7.5f)},   // half hurt: half as much again
        {8, 100, 0.1f * std::sqrt(7.5f)},    // near death: twice
        {8, 250, 0.1f * std::sqrt(7.5f)},    // past it: no more
        {8, -120, 0.05f * std::sqrt(7.5f)},  // armour is no hurt
        {90, 0, 0.05f},                      // wider than plain: never below the plain view's
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "fov " << r.fov << " damage " << r.damage);
        EXPECT_NEAR(sway::amplitude(r.fov, 60, r.damage), r.expected, 1e-5f);
    }
    // The drift traces the whole figure within its bounds and comes back to where it began.
    float a = sway::amplitude(8, 60, 0), widest = 0, highest = 0;
    for (int i = 0; i <= 500; ++i) {
        engine::vec2 d = sway::figure_eight(sway::loop_seconds * static_cast<float>(i) / 500, a);
        widest = std::max(widest, std::fabs(d.x));
        highest = std::max(highest, std::fabs(d.y));
    }
    EXPECT_NEAR(widest, a, a * 0.01f);
    EXPECT_NEAR(highest, a / 2, a * 0.01f);
    engine::vec2 again = sway::figure_eight(sway::loop_seconds, a);
    EXPECT_NEAR(again.x, 0, 1e-5f);
    EXPECT_NEAR(again.y, 0, 1e-5f);
}

TEST(scope_sway, a_held_breath_steadies_for_three_seconds_then_sways_more_while_it_recovers) {
    sway::breath b;
    EXPECT_FLOAT_EQ(b.factor(10), 1);
    ASSERT_TRUE(b.hold(10));
    struct row {
        float at;
        sway::breath_phase phase;
        float factor, gauge;
    };
    const row rows[] = {
        {10.0f, sway::breath_phase::held, 0.1f, 1.0f},
        {11.5f, sway::breath_phase::held, 0.1f, 0.5f},
        {13.0f, sway::breath_phase::recovering, 1.8f, 0.0f},
        {15.0f, sway::breath_phase::recovering, 1.4f, 0.5f},
        {17.0f, sway::breath_phase::steady, 1.0f, 1.0f},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "at " << r.at);
        EXPECT_EQ(b.phase(r.at), r.phase);
        EXPECT_NEAR(b.factor(r.at), r.factor, 1e-4f);
        EXPECT_NEAR(game::breath_gauge::fill(b, r.at), r.gauge, 1e-4f);
    }
    EXPECT_FALSE(b.hold(11)) << "held again while held";
    EXPECT_FALSE(b.hold(14)) << "held again before the breath came back";
    EXPECT_TRUE(b.hold(17));
}

TEST(scope_sway, the_kick_through_the_scope_is_the_plain_kick_scaled_to_its_field) {
    EXPECT_FLOAT_EQ(sway::zoomed_kick(10, 8, 60), 10 * 8.0f / 60);
    EXPECT_FLOAT_EQ(sway::zoomed_kick(10, 90, 60), 10);  // never more than the plain kick
    EXPECT_FLOAT_EQ(sway::zoomed_kick(10, 8, 0), 10);
    EXPECT_NEAR(sway::kick_left(sway::settle_time), sway::settled_share, 1e-6f);
    EXPECT_FLOAT_EQ(sway::kick_left(0), 1);
}

TEST(scope_range, reads_the_metres_to_a_wall_on_the_crosshair_and_dashes_for_nothing) {
    rifle_scene s;
    engine::object& readout_obj = s.w.create("scope_range");
    auto& readout = readout_obj.add<engine::text>();
    auto& range = s.w.create("zoom_panel").add<game::scope_range>();
    range.readout = &readout;
    s.frames(1);
    EXPECT_EQ(readout.get(), "---");
    struct row {
        float z;  // the wall's middle; its face is a metre nearer
        const char* shown;
    };
    const row rows[] = {{10, "9 m"}, {50.4f, "49 m"}, {50.6f, "50 m"}, {801, "800 m"}, {1600, "---"}};
    for (const row& r : rows) {
        engine::object& wall = s.add_box("wall", "", {0, 0, r.z});
        s.frames(1);
        EXPECT_EQ(readout.get(), r.shown) << "wall at " << r.z;
        s.w.destroy(wall);
        s.frames(1);
    }
    EXPECT_EQ(readout.get(), "---");
}

}  // namespace
}  // namespace rifle_test

namespace rifle_test {
namespace {

namespace ballistics = game::ballistics;

TEST(marksman_ballistics, the_bullet_falls_and_drifts_by_range_and_the_wind_blows_from_mission_2_on) {
    struct row {
        float range, drop, drift_in_4_m_s;  // metres
    };
    const row rows[] = {
        {0, 0, 0},
        {100, 0.1363f, 0.2f},
        {200, 0.545f, 0.4f},
        {300, 1.226f, 0.6f},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.range << " m");
        EXPECT_NEAR(ballistics::drop(r.range), r.drop, 1e-3f);
        EXPECT_NEAR(ballistics::drift(r.range, 4), r.drift_in_4_m_s, 1e-4f);
        // A crosswind from the left pushes right; one along the line of fire pushes nothing.
        engine::vec3 ahead{0, 0, 1};
        engine::vec3 across = ballistics::offset(r.range, ahead, {4, 0, 0});
        EXPECT_NEAR(across.x, r.drift_in_4_m_s, 1e-4f);
        EXPECT_NEAR(across.y, -r.drop, 1e-3f);
        EXPECT_NEAR(ballistics::offset(r.range, ahead, {0, 0, 4}).x, 0, 1e-5f);
    }
    EXPECT_EQ(ballistics::wind_for(1), engine::vec3{});
    EXPECT_EQ(ballistics::wind_for(30), engine::vec3{});
    for (int level : {31, 45, 60, 61, 90}) {
        float speed = engine::length(ballistics::wind_for(level));
        EXPECT_GE(speed, 2.0f) << "level " << level;
        EXPECT_LE(speed, 6.0f) << "level " << level;
    }
    EXPECT_NE(ballistics::wind_for(31), ballistics::wind_for(32));
}

TEST(marksman_ballistics, the_shot_lands_below_and_downwind_of_the_crosshair_and_the_marks_show_where) {
    rifle_scene s;
    s.frames(1);  // the rifle's first frame
    engine::object& wall = s.add_box("wall", "", {0, 0, 201});  // its face 200 m off, 2 m high
    wall.set_local_scale({10, 1, 1});
    s.frames(1);
    game::rifle_physics::shot_hit hit;
    ASSERT_TRUE(s.gun.shot_hit_now(hit));
    EXPECT_NEAR(hit.point.y, 0, 1e-3f) << "without the setting the shot is the straight ray";

    s.gun.ballistics_on = true;
    s.gun.wind = {-4, 0, 0};  // blowing to the left
    ASSERT_TRUE(s.gun.shot_hit_now(hit));
    EXPECT_NEAR(hit.point.y, -ballistics::drop(200), 0.01f);
    EXPECT_NEAR(hit.point.x, -ballistics::drift(200, 4), 0.01f);

    // The mark for 200 m sits where that is on a 720-high screen, and the arrow points left.
    float fov = 8;
    engine::vec2 mark = game::scope_holdover::mark_at(200, fov, {0, 0, 1}, s.gun.wind);
    float units = 360 / std::tan(fov / 2 * engine::deg_to_rad);
    EXPECT_NEAR(mark.y, -units * ballistics::drop(200) / 200, 0.01f);
    EXPECT_NEAR(mark.x, -units * ballistics::drift(200, 4) / 200, 0.01f);
    EXPECT_EQ(game::scope_holdover::arrow_for({0, 0, 1}, s.gun.wind), "<< WIND 4 m/s");
    EXPECT_EQ(game::scope_holdover::arrow_for({0, 0, -1}, s.gun.wind), "WIND 4 m/s >>");
    EXPECT_EQ(game::scope_holdover::arrow_for({-1, 0, 0}, s.gun.wind), "") << "a wind along the line of fire";
}

}  // namespace
}  // namespace rifle_test
