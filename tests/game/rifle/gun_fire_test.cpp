// Shot resolution: damage by level and hit kind, the miss penalty, the first-hit alarm, the
// wasted-bullet line and the hand-over to the kill-cam.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "rifle/bullet_manager.hpp"
#include "rifle/golden_effect_controller.hpp"
#include "rifle/impact_surface.hpp"
#include "rifle/simple_bullet_mover.hpp"
#include "mission/GameManager.hpp"
#include "rifle_scene.hpp"

namespace rifle_test {
namespace {

using engine::vec3;

const vec3 on_line{0, 0, 10};  // the middle of the screen looks here
const vec3 aside{30, 0, 10};   // off the line of fire

struct damage_case {
    int level;
    bool head;
    float damage;
};

class damage_by_level : public ::testing::TestWithParam<damage_case> {};

// Puts the soldier on the line of fire and reads the value from its damage_is message. The second
// soldier stands aside only so that the first is not the last one, whose shot goes to the kill-cam
// and sends no damage.
TEST_P(damage_by_level, sends_the_table_value_to_the_soldier) {
    const damage_case c = GetParam();
    rifle_scene s(7, 30, c.level);
    engine::object& soldier = s.add_spy("soldier", "enemy_soldier", on_line);
    s.add_spy("other soldier", "enemy_soldier", aside);
    // A spy has no collider of its own, so a head case can strike only the child's box, and the
    // damage must still reach the parent. A body case gives the soldier itself the box.
    if (c.head) s.add_box("head", "head", on_line, &soldier);
    else soldier.add<engine::box_collider>(vec3{2, 2, 2});
    engine::object& blip = s.add_spy("blip", "");
    blip.set_active(false);
    s.gun.head_shot_obj = blip.self();

    s.shoot_when_ready();

    auto sent = s.spy(soldier).args("damage_is");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FLOAT_EQ(sent[0].f, c.damage);
    EXPECT_EQ(blip.active_self(), c.head);
}

// Head shots cost 100 on levels 2 and 3 and 150 on level 4, so levels 3 and 4 mark where the value
// changes; body shots go from 100 on level 1 to 50 on levels 4 and 8.
INSTANTIATE_TEST_SUITE_P(rifle, damage_by_level,
                         ::testing::Values(damage_case{2, true, 100}, damage_case{4, false, 50}, damage_case{4, true, 150},
                                           damage_case{1, false, 100}, damage_case{3, true, 100}, damage_case{8, false, 50}));

// head_shot_obj is left unset here. The missing blip costs the voice line too, but not the damage.
TEST(rifle, head_shot_without_blip_is_logged_and_still_damages) {
    rifle_scene s(7, 30, 5);
    engine::object& soldier = s.add_spy("soldier", "enemy_soldier", on_line);
    s.add_spy("other soldier", "enemy_soldier", aside);
    s.add_box("head", "head", on_line, &soldier);
    engine::object& voice = s.add_spy("voice", "interactive_sound");
    engine::log_control::clear();

    s.shoot_when_ready();

    EXPECT_TRUE(engine::log_control::contains("head shot blip is missing"));
    EXPECT_EQ(s.spy(voice).count("play_head_shot"), 0);
    EXPECT_EQ(s.spy(soldier).count("damage_is"), 1);
}

// A shot sequence: H hits a soldier, M hits scenery, B a barrel, X a blocker, N nothing.
struct miss_case {
    int level;
    std::string shots;
    std::vector<float> penalties;
};

class miss_penalty : public ::testing::TestWithParam<miss_case> {};

// One box plays every part: before each shot it gets the tag for that letter, or is switched off
// for N so that the shot meets nothing. Soldiers a and b keep more than one soldier in the scene,
// so an H never goes to the kill-cam.
TEST_P(miss_penalty, two_misses_in_a_row_after_the_first_hit_cost_health) {
    const miss_case c = GetParam();
    rifle_scene s(7, 30, c.level);
    engine::object& target = s.add_box("target", "", on_line);
    s.add_spy("soldier a", "enemy_soldier", aside);
    s.add_spy("soldier b", "enemy_soldier", aside);
    for (char shot : c.shots) {
        target.set_active(shot != 'N');
        switch (shot) {
            case 'H': target.set_tag("enemy_soldier"); break;
            case 'M': target.set_tag("wall"); break;
            case 'B': target.set_tag("explosion_barrel"); break;
            case 'X': target.set_tag("blocker"); break;
            default: break;
        }
        s.shoot_when_ready();
    }
    std::vector<float> got;
    for (const auto& a : s.player_spy.args("make_damage")) got.push_back(a.f);
    EXPECT_EQ(got, c.penalties) << c.shots << " on level " << c.level;
}

// HMMMM on level 4: H raises the alarm, the first M counts 1, the second reaches 2 and costs 12,
// and the next two do the same, giving 12, 12. In HMHM the count is 1, then 0, then 1, so nothing
// is charged. Levels 7 and 8 mark the drop from 12 to 6.
INSTANTIATE_TEST_SUITE_P(rifle, miss_penalty,
                         ::testing::Values(miss_case{4, "MMMM", {}},            // never alarmed
                                           miss_case{4, "HMM", {12}},           //
                                           miss_case{7, "HMM", {12}},           //
                                           miss_case{8, "HMM", {6}},            //
                                           miss_case{4, "HMHM", {}},            // a hit resets the count
                                           miss_case{4, "HMBM", {12}},          // a barrel neither resets nor counts
                                           miss_case{4, "HXX", {12}},           // blockers count as misses
                                           miss_case{4, "HNNN", {}},            // shots at nothing do not count
                                           miss_case{4, "HMMMM", {12, 12}}));  // the count restarts

TEST(rifle, first_hit_alarms_every_soldier_and_switches_the_music_once) {
    rifle_scene s;
    engine::object& target = s.add_spy("soldier", "enemy_soldier", on_line);
    target.add<engine::box_collider>(vec3{2, 2, 2});
    engine::object& a = s.add_spy("soldier a", "enemy_soldier", aside);
    engine::object& b = s.add_spy("soldier b", "enemy_soldier", aside);
    engine::object& music = s.add_spy("music", "ingame_music");
    s.gun.ingame_music = music.self();

    s.shoot_when_ready();
    // The second shot checks that alarm and music are not sent again; two damage_is messages show
    // that it did hit.
    s.shoot_when_ready();

    for (engine::object* soldier : {&target, &a, &b}) EXPECT_EQ(s.spy(*soldier).count("start_shooting"), 1) << soldier->name();
    auto tracks = s.spy(music).args("change_music");
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].i, 2);
    EXPECT_TRUE(s.gun.flag_alarmed);
    EXPECT_EQ(s.spy(target).count("damage_is"), 2);
}

// Fires the given number of shots at one box with the given tag, in a scene of its own, and
// returns how often the line was asked for. after_first, if given, gets the count after the first
// shot alone. The seed drives the scene's random numbers, so equal arguments give equal counts.
int wasted_bullet_lines(std::uint64_t seed, std::string_view tag, int shots, int* after_first = nullptr) {
    rifle_scene s(seed);
    s.add_box("target", tag, on_line);
    engine::object& voice = s.add_spy("voice", "interactive_sound");
    for (int i = 0; i < shots; ++i) {
        s.shoot_when_ready();
        if (i == 0 && after_first) *after_first = s.spy(voice).count("play_dont_waste_bulet");
    }
    return s.spy(voice).count("play_dont_waste_bulet");
}

TEST(rifle, blockers_always_ask_for_the_wasted_bullet_line) { EXPECT_EQ(wasted_bullet_lines(7, "blocker", 6), 6); }

TEST(rifle, scenery_asks_on_the_first_miss_then_half_the_time) {
    const int shots = 24;
    int first = 0;
    int lines = wasted_bullet_lines(11, "wall", shots, &first);
    EXPECT_EQ(first, 1);
    // After the sure first line, 23 shots at even odds give about 11 or 12 more. The bounds, 5 to
    // 20 in all, are wide enough for chance yet rule out always and never.
    EXPECT_GT(lines, 1 + 3);
    EXPECT_LT(lines, shots - 3);
    EXPECT_EQ(wasted_bullet_lines(11, "wall", shots), lines);  // the same seed, the same lines
}

// Where a shot strikes scenery it throws up dust of the surface's colour, or sparks off metal;
// a soldier struck shows neither.
TEST(rifle, a_strike_on_scenery_throws_up_dust_or_sparks_where_it_lands) {
    for (bool metal : {false, true}) {
        rifle_scene s;
        s.gun.ImpactDust = s.w.create_template("dust").self();
        engine::object& dust_look = *s.gun.ImpactDust.get();
        dust_look.add<engine::mesh_renderer>(engine::primitive::sphere);
        s.gun.ImpactSparks = s.w.create_template("sparks").self();
        engine::object& wall = s.add_box("wall", "wall", on_line);
        wall.add<engine::mesh_renderer>(engine::primitive::box, engine::material({0.8f, 0.6f, 0.2f, 1}));
        wall.add<game::impact_surface>().metal = metal;
        s.shoot_when_ready();
        const engine::object* burst = s.w.find(metal ? "sparks" : "dust");
        ASSERT_NE(burst, nullptr) << (metal ? "no sparks" : "no dust");
        EXPECT_LT(engine::distance(burst->position(), on_line + vec3{0, 0, -1}), 0.5f) << "at the wall's face toward the eye";
        EXPECT_EQ(s.w.find(metal ? "dust" : "sparks"), nullptr);
        if (!metal) {
            engine::color c = burst->get<engine::mesh_renderer>()->material().final_color();
            EXPECT_GT(c.r, c.b) << "dust takes the wall's warm colour";
        }
    }
    rifle_scene s;
    s.gun.ImpactDust = s.w.create_template("dust").self();
    s.add_box("soldier", "enemy_soldier", on_line);
    s.shoot_when_ready();
    EXPECT_EQ(s.w.find("dust"), nullptr);
}

TEST(rifle, nothing_hit_counts_a_miss_only) {
    rifle_scene s;
    engine::object& voice = s.add_spy("voice", "interactive_sound");
    s.shoot_when_ready();
    EXPECT_EQ(s.gun.bullet_missed, 1);
    // Only misses that strike something feed the run of misses that costs health, as with HNNN
    // above.
    EXPECT_EQ(s.gun.cons_bullet_miss, 0);
    EXPECT_EQ(s.spy(voice).count("play_dont_waste_bulet"), 0);
}

// The mission's count of wasted shots (the stars read it): what a shot struck, and whether it counts.
struct wasted_case {
    const char* tag;  // "" for a shot into the empty sky
    int counted;
};

class wasted_shots : public ::testing::TestWithParam<wasted_case> {};

// Both counters are compared after two shots, so each case expects 0 or 2. shots_missed is static
// and starts at 0 because building the scene resets it.
TEST_P(wasted_shots, only_shots_that_strike_no_enemy_or_barrel_count_for_the_mission) {
    rifle_scene s(7, 30, 5);
    if (*GetParam().tag != '\0') s.add_box("target", GetParam().tag, on_line);
    s.add_spy("other soldier", "enemy_soldier", aside);  // keeps a hit soldier from being the last one
    s.shoot_when_ready();
    s.shoot_when_ready();
    EXPECT_EQ(game::GameManager::shots_missed, 2 * GetParam().counted);
    EXPECT_EQ(s.gun.bullet_missed, game::GameManager::shots_missed);
}

INSTANTIATE_TEST_SUITE_P(rifle, wasted_shots,
                         ::testing::Values(wasted_case{"", 1}, wasted_case{"blocker", 1}, wasted_case{"wall", 1},
                                           wasted_case{"enemy_soldier", 0}, wasted_case{"explosion_barrel", 0}));

// The only soldier in the scene is the target, so the shot spawns a bullet instead of sending
// damage. The bullet starts at the launch point and is told the hit point and the soldier it is
// meant for.
TEST(rifle, shot_at_the_last_soldier_hands_over_to_the_kill_cam) {
    rifle_scene s;
    engine::object& soldier = s.add_box("soldier", "enemy_soldier", on_line);
    engine::object& bullet_template = s.w.create_template("golden bullet");
    bullet_template.add<message_spy>();
    engine::object& launch = s.add_spy("launch point", "", vec3{0, 1, 2});
    s.gun.golden_bullet_obj = bullet_template.self();
    s.gun.golden_bullet_pos = launch.self();

    s.shoot_when_ready();

    EXPECT_EQ(s.spy(soldier).count("damage_is"), 0);
    EXPECT_EQ(s.spy(soldier).count("golden_shot_stop_navmesh_agent"), 1);
    EXPECT_EQ(s.spy(soldier).count("start_shooting"), 0);  // no alarm here
    engine::object* bullet = s.w.find("golden bullet");
    ASSERT_NE(bullet, nullptr);
    EXPECT_NEAR(engine::distance(bullet->position(), launch.position()), 0.0f, 1e-4f);
    auto targets = s.spy(*bullet).args("set_final_target");
    auto gbs = s.spy(*bullet).args("set_final_gb");
    ASSERT_EQ(targets.size(), 1u);
    ASSERT_EQ(gbs.size(), 1u);
    EXPECT_NEAR(targets[0].v.z, 9.0f, 1e-3f);  // the box's near face
    EXPECT_EQ(gbs[0].obj, soldier.self());
    // The target point must arrive before the soldier does.
    EXPECT_EQ(s.spy(*bullet).log.front().name, "set_final_target");
}

// The plain travelling bullet that can stand in for the golden one: it hears the rifle's two
// hand-over messages, flies to the hit point at 1000 units a second and hurts the target there
// by the bullet manager's damage only if that is tagged "enemy"; it slows nothing.
TEST(rifle, a_plain_bullet_flies_to_the_hit_and_hurts_only_an_enemy_and_slows_nothing) {
    for (const char* tag : {"enemy", "enemy_soldier", "Enemy"}) {
        SCOPED_TRACE(tag);
        rifle_scene s;
        engine::object& target = s.add_box("target", tag, on_line);
        engine::object& bullet_template = s.w.create_template("plain bullet");
        bullet_template.add<game::simple_bullet_mover>();
        engine::object& bullet = s.w.instantiate(bullet_template, vec3{0, 0, -40}, engine::quat::identity());
        bullet.send(game::msg::set_final_target, vec3{0, 0, 9});  // the box's near face
        bullet.send(game::msg::set_final_gb, target.self());
        engine::handle h = bullet.self();
        s.frames(2);  // 33 of the 49 units
        ASSERT_TRUE(h.get());
        EXPECT_NEAR(bullet.position().z, -40 + 2 * 1000.0f / 60, 0.1f);
        EXPECT_EQ(s.spy(target).count("damage_is"), 0);
        s.frames(1);
        EXPECT_FALSE(h.get()) << "gone on arrival";
        auto hits = s.spy(target).args("damage_is");
        ASSERT_EQ(hits.size(), std::string_view(tag) == "enemy" ? 1u : 0u);
        if (!hits.empty()) {
            EXPECT_FLOAT_EQ(hits[0].f, game::bullet_manager::Instance().bullet_damage_capacity);
        }
        EXPECT_FLOAT_EQ(s.w.time().time_scale(), 1.0f);
        EXPECT_FALSE(game::golden_effect_controller::is_golden_bullet);
    }
}

TEST(rifle, with_two_soldiers_left_the_shot_damages_as_usual) {
    rifle_scene s;
    engine::object& soldier = s.add_box("soldier", "enemy_soldier", on_line);
    s.add_spy("other soldier", "enemy_soldier", aside);
    engine::object& bullet_template = s.w.create_template("golden bullet");
    // The template is set, so only the second soldier can be what keeps the kill-cam away.
    s.gun.golden_bullet_obj = bullet_template.self();

    s.shoot_when_ready();

    EXPECT_EQ(s.spy(soldier).count("damage_is"), 1);
    EXPECT_EQ(s.w.find("golden bullet"), nullptr);
}

// The player's kill-cam setting decides the shot at the last soldier: the kill-cam (the first
// run's choice, or "yes"), or a shot like any other ("no": damage at once and the alarm).
struct kill_cam_case {
    const char* stored;  // "" for a store that has no such key yet
    const char* tag;     // what the shot strikes while one soldier is left
    bool kill_cam;
};

class kill_cam_choice : public ::testing::TestWithParam<kill_cam_case> {};

TEST_P(kill_cam_choice, the_last_soldiers_shot_follows_the_setting) {
    const kill_cam_case c = GetParam();
    rifle_scene s;
    // An empty value is not written, which leaves the key absent as on a first run.
    if (*c.stored) s.store.store().set_text("kill_cam", c.stored);
    engine::object& target = s.add_box("target", c.tag, on_line);
    // For a target that is not a soldier, one soldier is put aside, so every case has exactly one
    // left.
    if (std::string_view(c.tag) != "enemy_soldier") s.add_spy("last soldier", "enemy_soldier", aside);
    s.gun.golden_bullet_obj = s.w.create_template("golden bullet").self();

    s.shoot_when_ready();

    EXPECT_EQ(s.w.find("golden bullet") != nullptr, c.kill_cam);
    EXPECT_EQ(s.spy(target).count("damage_is"), c.kill_cam ? 0 : 1);
    // The kill-cam and the alarm exclude each other: the shot either spawns the bullet, with no
    // damage and no alarm, or does both at once without it.
    EXPECT_EQ(s.gun.flag_alarmed, !c.kill_cam);
}

INSTANTIATE_TEST_SUITE_P(rifle, kill_cam_choice,
                         ::testing::Values(kill_cam_case{"", "enemy_soldier", true}, kill_cam_case{"yes", "enemy_soldier", true},
                                           kill_cam_case{"no", "enemy_soldier", false}, kill_cam_case{"yes", "Enemy", true},
                                           kill_cam_case{"no", "Enemy", false}));

}  // namespace
}  // namespace rifle_test
