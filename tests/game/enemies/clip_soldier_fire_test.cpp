// The clip soldier's fight: it waits for an alarm that comes after its first frame, then faces
// the player and fires one bullet per play of its firing clip, every fifth at the player; it
// holds its fire while the mission is not played and while a kill-cam runs. The paratrooper
// comes down, lands, and fires half a second later.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/enemies/fire_fixture.hpp"

namespace enemies_test {
namespace {

class clip_fire_test : public fire_scene {
protected:
    static constexpr engine::vec3 post{0, 0, 100};

    game::enemy_controller& gunner(bool paratrooper = false, const engine::vec3& at = post) {
        auto& c = clip_soldier(paratrooper ? "paratrooper" : "gunner", at);
        engine::object& s = c.owner();
        c.is_paratrooper = paratrooper;
        // Firing clip of 0.5 s, played once; the others loop.
        c.anim->add_clip(engine::make_clip("clip5", 0.5f, engine::wrap_mode::once));
        engine::object& tip = w.create("Muzzle", &s);
        tip.set_local_position({0, 1.4f, 0.5f});
        c.bullet_fire_pos = tip.self();
        c.bullet = bullet;
        if (paratrooper) {
            engine::object& chute = w.create("Parachute", &s);
            c.parachute_obj = chute.self();
        }
        if (paratrooper) c.awake();  // its creation again, now as a paratrooper
        return c;
    }
    // The bullets in flight, by object.
    std::vector<std::pair<engine::handle, engine::vec3>> aims() const {
        std::vector<std::pair<engine::handle, engine::vec3>> out;
        for (const auto* m : w.find_all_of_type<game::enemy_bullet_mover>()) out.emplace_back(m->self(), m->target);
        return out;
    }
};

TEST_F(clip_fire_test, an_alarm_before_the_first_frame_is_forgotten_the_next_one_opens_fire) {
    auto& c = gunner();
    c.owner().send("start_shooting"_n);  // the spawner's alarm in the frame of creation
    run_for(2);
    EXPECT_TRUE(c.is_running);
    EXPECT_EQ(c.current_animation, "clip7");
    EXPECT_EQ(flying(bullet), 0);

    c.owner().send("start_shooting"_n);
    steps(1);
    EXPECT_FALSE(c.is_running);
    EXPECT_EQ(c.current_animation, "clip5");
    EXPECT_EQ(c.bullet_count, 1);
    // Faces the player about the vertical axis.
    engine::vec3 f = c.owner().forward();
    EXPECT_NEAR(f.y, 0, 1e-4f);
    EXPECT_LT(engine::distance(engine::normalize(engine::vec3{f.x, 0, f.z}), engine::vec3{0, 0, -1}), 1e-3f);
    run_for(2.1f);
    EXPECT_EQ(c.bullet_count, 5) << "one bullet per play of the 0.5 s firing clip";
}

TEST_F(clip_fire_test, every_fifth_bullet_goes_at_the_player_the_others_near_the_camera) {
    auto& c = gunner();
    steps(1);
    c.start_shooting();
    const engine::vec3 camera = player_at + engine::vec3{0, eye_height, 0};
    std::vector<engine::handle> shots;
    std::vector<engine::vec3> seen;
    while (c.bullet_count < 15) {
        std::size_t before = seen.size();
        steps(1);
        for (const auto& [shot, aim] : aims())
            if (std::find(shots.begin(), shots.end(), shot) == shots.end()) {
                shots.push_back(shot);
                seen.push_back(aim);
            }
        ASSERT_LE(seen.size(), before + 1) << "one bullet a play of the clip";
    }
    ASSERT_EQ(seen.size(), 15u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i + 1);
        engine::vec3 off = seen[i] - camera;
        if ((i + 1) % 5 == 0) {
            EXPECT_EQ(seen[i], player_at);
        } else {
            EXPECT_EQ(off.z, 0);
            EXPECT_TRUE(off.x >= -2 && off.x <= 1 && off.x == std::floor(off.x));
            EXPECT_TRUE(off.y >= -1.5f && off.y <= 0.5f);
        }
    }
}

TEST_F(clip_fire_test, holds_fire_while_paused_and_while_a_kill_cam_runs) {
    auto& c = gunner();
    steps(1);
    c.start_shooting();
    steps(1);
    ASSERT_EQ(c.bullet_count, 1);
    gui->Mode = game::InGameGUI::mode_paused;
    run_for(2);
    EXPECT_EQ(c.bullet_count, 1);
    gui->Mode = game::InGameGUI::mode_playing;
    game::golden_effect_controller::is_golden_bullet = true;
    run_for(2);
    EXPECT_EQ(c.bullet_count, 1) << "the clip plays on, no bullet leaves";
    game::golden_effect_controller::is_golden_bullet = false;
    run_for(1.05f);
    EXPECT_EQ(c.bullet_count, 3);
}

TEST_F(clip_fire_test, a_paratrooper_comes_down_lands_and_fires_half_a_second_later) {
    auto& c = gunner(true);
    engine::object& s = c.owner();
    EXPECT_EQ(s.position(), (post + engine::vec3{0, 50, 0}));
    EXPECT_EQ(c.target_point, (post - engine::vec3{0, 0.3f, 0}));
    s.send("start_shooting"_n);  // ignored while it comes down
    run_for(1);
    // About 9 units a second: one step of 45 x frame time every fifth frame.
    EXPECT_NEAR(s.position().y, 50 - 9, 1);
    EXPECT_TRUE(c.is_running);
    EXPECT_TRUE(c.parachute_obj.get()->active_self());
    float landing = 0;
    while (c.parachute_obj.get()->active_self() && landing < 10) {
        steps(1);
        landing += frame;
    }
    EXPECT_NEAR(landing, 50.3f / 9 - 1, 0.5f);
    EXPECT_NEAR(s.position().y, c.target_point.y, 0.2f);
    EXPECT_TRUE(c.is_running);
    run_for(0.45f);
    EXPECT_EQ(flying(bullet), 0);
    run_for(0.1f);
    EXPECT_FALSE(c.is_running);
    EXPECT_EQ(c.bullet_count, 1);
}

TEST_F(clip_fire_test, the_pointer_arrow_shows_up_to_level_nine) {
    for (int level : {9, 10}) {
        SCOPED_TRACE(level);
        game::GameManager::level_no = level;
        auto& c = gunner();
        engine::object& arrow = w.create("arrow", &c.owner());
        arrow.set_active(false);
        c.arrow_ptr = arrow.self();
        steps(1);
        EXPECT_EQ(arrow.active_self(), level <= 9);
    }
}

TEST_F(clip_fire_test, a_soldier_without_its_muzzle_says_so_once_and_stands_on) {
    auto& c = gunner();
    c.bullet_fire_pos = {};
    steps(1);
    c.start_shooting();
    run_for(2);
    EXPECT_EQ(flying(bullet), 0);
    EXPECT_EQ(c.bullet_count, 4);
    EXPECT_TRUE(engine::log_control::contains("enemy_controller on \"gunner\": no muzzle point; it holds its fire"));
    c.owner().send("damage_is"_n, 150.0f);
    EXPECT_TRUE(c.is_soldier_dead);
}

}  // namespace
}  // namespace enemies_test
