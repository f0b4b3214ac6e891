// Where the enemy fire comes from, on level 1 of the game's own scene: a hit shows one arc a
// shooter toward his bearing that a new hit refreshes and 1.5 s fade away; a shot from off the
// screen leaves a marker on the screen's edge toward the shooter for 3 s; an enemy bullet that
// really strikes the player brings its shooter's arc.
#include <gtest/gtest.h>

#include <cmath>

#include "content/templates/template_names.hpp"
#include "enemies/enemy_fire.hpp"
#include "live_mission.hpp"
#include "mission/incoming_fire_display.hpp"

namespace {

using engine::vec3;
using game::incoming_fire_display;
using live_mission::mission;

// A shooter `metres` away from the eye at `bearing` degrees (0 ahead, 90 right), level with it.
engine::object& shooter_at(mission& m, float bearing, float metres = 60) {
    engine::object& eye = mission::cam().owner();
    vec3 ahead = eye.forward();
    ahead.y = 0;
    ahead = engine::normalize(ahead);
    vec3 right{ahead.z, 0, -ahead.x};
    float a = bearing * engine::deg_to_rad;
    engine::object& s = m.w.create("test_shooter");
    s.set_position(eye.position() + (ahead * std::cos(a) + right * std::sin(a)) * metres - vec3{0, 1.2f, 0});
    return s;
}

float wrap(float a) { return std::remainder(a, 360.0f); }

// Level 1 with no soldier left to shoot, and its display.
class incoming_fire : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m.ready);
        m.keep_nearest(0);
        display = m.w.find_of_type<incoming_fire_display>();
        ASSERT_NE(display, nullptr);
    }
    mission m{1};
    incoming_fire_display* display = nullptr;
};

TEST_F(incoming_fire, a_hit_shows_one_arc_a_shooter_toward_him_refreshed_by_each_hit_and_gone_in_1_5_s) {
    const float bearings[] = {0, 45, 90, -90, 150, 180, -135};
    for (float b : bearings) {
        engine::object& s = shooter_at(m, b);
        incoming_fire_display::hit_from(m.w, s.self(), s.position());
        EXPECT_NEAR(wrap(incoming_fire_display::bearing(mission::cam(), s.position() + vec3{0, 1.2f, 0}) - b), 0, 0.5f)
            << "shooter at " << b;
    }
    EXPECT_EQ(display->arcs().size(), std::size(bearings));

    m.frames(60);
    engine::object* first = display->arcs().front().shooter.get();
    ASSERT_NE(first, nullptr);
    incoming_fire_display::hit_from(m.w, first->self(), first->position());
    EXPECT_EQ(display->arcs().size(), std::size(bearings)) << "a second hit from the same man is the same arc";
    m.frames(40);  // 1.67 s after the first hits, 0.67 s after the refresh
    ASSERT_EQ(display->arcs().size(), 1u);
    EXPECT_EQ(display->arcs().front().shooter.get(), first);
    m.frames(60);
    EXPECT_TRUE(display->arcs().empty());
}

TEST_F(incoming_fire, a_shot_from_off_the_screen_marks_the_edge_toward_the_shooter_for_3_s) {
    engine::camera& cam = mission::cam();
    engine::vec2 size = cam.screen_size();
    struct row {
        float bearing;
        bool marked;
        const char* edge;  // where the marker sits
    };
    const row rows[] = {{0, false, ""}, {90, true, "right"}, {-90, true, "left"}, {180, true, "bottom"}};
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "shooter at " << r.bearing);
        engine::object& s = shooter_at(m, r.bearing);
        size_t before = display->markers().size();
        incoming_fire_display::fired_from(m.w, s.self(), s.position());
        EXPECT_EQ(display->markers().size(), before + (r.marked ? 1 : 0));
        if (!r.marked) continue;
        engine::vec2 p = incoming_fire_display::edge_point(cam, s.position() + vec3{0, 1.2f, 0}, 40);
        std::string edge = p.x >= size.x - 41 ? "right" : p.x <= 41 ? "left" : p.y <= 41 ? "bottom" : "top";
        EXPECT_EQ(edge, r.edge) << "at " << p.x << ", " << p.y;
    }
    m.frames(170);
    EXPECT_EQ(display->markers().size(), 3u);
    m.frames(15);
    EXPECT_TRUE(display->markers().empty());
}

TEST_F(incoming_fire, an_enemy_bullet_that_strikes_the_player_brings_its_shooters_arc) {
    engine::object* player = m.w.find_with_tag(game::tag::Player);
    ASSERT_NE(player, nullptr);
    engine::object& soldier = shooter_at(m, -60, 40);
    engine::object& muzzle = m.w.create("muzzle", &soldier);
    muzzle.set_local_position({0, 1.4f, 0});
    engine::handle bullet = m.w.find_template(content::template_names::enemy_bullet)->self();
    ASSERT_NE(game::enemy_fire::shoot(m.w, bullet, muzzle.self(), player->position() + vec3{0, 1, 0}), nullptr);
    EXPECT_EQ(display->markers().size(), 1u) << "fired from off the screen";
    for (int i = 0; i < 120 && display->arcs().empty(); ++i) m.frame();
    ASSERT_EQ(display->arcs().size(), 1u) << "the bullet never struck";
    EXPECT_EQ(display->arcs().front().shooter.get(), &soldier);
    EXPECT_NEAR(incoming_fire_display::bearing(mission::cam(), soldier.position()), -60, 1);
}

}  // namespace
