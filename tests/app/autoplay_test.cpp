// The built-in player lets the fire button go only while the rifle's ray meets its soldier: a
// soldier who ducks behind cover between the press and the shot is not fired at, and one who
// stays hidden is passed over for another in plain sight. Played on level 1 with the game's own
// scene. Its eye costs one ray a soldier a frame: a small scene of one soldier and a wall shows
// the looks going round his points.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/autoplay.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "enemies/enemy_controller.hpp"
#include "enemies/enemy_damage.hpp"
#include "engine/ui/button.hpp"
#include "mission/GameManager.hpp"
#include "mission/game_starter.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/Gun.hpp"

namespace {

using engine::vec3;

class autoplay_fire : public ::testing::Test {
protected:
    void SetUp() override {
        engine::add_standard_services(w, {});
        content::register_scenes(w);
        game::GameManager::level_no = 1;
        ASSERT_TRUE(w.scenes().load("1"));
        for (int i = 0; i < 2; ++i) frame();
        auto* starter = w.find_of_type<game::game_starter>();
        ASSERT_NE(starter, nullptr);
        starter->start_the_game();
        for (int i = 0; i < 30; ++i) frame();
        // Two soldiers are left, the nearest two.
        vec3 eye = engine::camera::main()->owner().position();
        for (auto h : w.find_all_with_tag(game::tag::enemy_soldier))
            if (engine::object* o = h.get()) soldiers.push_back(o);
        ASSERT_GE(soldiers.size(), 2u);
        std::sort(soldiers.begin(), soldiers.end(), [&](auto* a, auto* b) {
            return engine::distance(a->position(), eye) < engine::distance(b->position(), eye);
        });
        for (engine::object* s : soldiers) s->set_active(s == soldiers[0] || s == soldiers[1]);
        soldiers.resize(2);
        gun = w.find_of_type<game::Gun>();
        engine::object* fire = w.find("fire_btn");
        fire_button = fire ? fire->get<engine::button>() : nullptr;
        ASSERT_TRUE(gun && fire_button);
    }
    void frame() { w.step(1.0f / 60); }
    void play_frame() {
        player.act();
        frame();
    }
    // The soldier the shot through the crosshair would hit, if any.
    engine::object* soldier_under_crosshair() {
        engine::camera* cam = engine::camera::main();
        engine::raycast_hit hit;
        auto* physics = w.service<engine::physics_world>();
        if (!physics->raycast(cam->owner().position(), cam->owner().forward(), game::Gun::shot_range,
                              engine::all_layers_except(game::Gun::ignored_layer), hit) ||
            !hit.object.get())
            return nullptr;
        engine::object* root = &hit.object.get()->root();
        return std::find(soldiers.begin(), soldiers.end(), root) != soldiers.end() ? root : nullptr;
    }
    static int health(const engine::object& soldier) {
        if (const auto* d = soldier.get<game::enemy_damage>()) return d->health_value;
        if (const auto* c = soldier.get<game::enemy_controller>()) return c->health_value;
        return -1;
    }
    // A wall 4 m in front of the soldier, across the line to the eye: he stands behind cover.
    void wall_in_front_of(const engine::object& soldier) {
        vec3 eye = engine::camera::main()->owner().position();
        vec3 to_eye = engine::normalize(eye - soldier.position());
        engine::object& wall = w.create("test_wall");
        wall.set_position(soldier.position() + to_eye * 4.0f + vec3{0, 1.5f, 0});
        wall.set_rotation(engine::look_rotation(engine::normalize(vec3{to_eye.x, 0, to_eye.z})));
        wall.add<engine::box_collider>(vec3{6, 6, 0.5f});
    }

    engine::world w{1};
    app::autoplay player{w};
    std::vector<engine::object*> soldiers;
    game::Gun* gun = nullptr;
    engine::button* fire_button = nullptr;
};

TEST_F(autoplay_fire, a_soldier_who_goes_behind_cover_after_the_press_is_not_shot_and_another_is) {
    // Play until the fire button is held with the crosshair on a soldier; then he is behind cover.
    engine::object* hidden = nullptr;
    for (int i = 0; i < 1800 && !hidden; ++i) {
        play_frame();
        if (fire_button->pressed()) hidden = soldier_under_crosshair();
    }
    ASSERT_NE(hidden, nullptr) << "the player never pressed fire on a soldier";
    wall_in_front_of(*hidden);
    int rounds = gun->AmmoIn, missed = gun->bullet_missed;
    play_frame();
    EXPECT_FALSE(fire_button->pressed());
    EXPECT_EQ(gun->AmmoIn, rounds) << "a shot went off at the soldier behind cover";

    // He stays hidden: the next shot goes to the other soldier, and none into the wall.
    engine::object* other = soldiers[0] == hidden ? soldiers[1] : soldiers[0];
    bool shot = false;
    for (int i = 0; i < 1800 && !shot; ++i) {
        play_frame();
        shot = gun->AmmoIn != rounds;
    }
    ASSERT_TRUE(shot) << "the player never fired again";
    EXPECT_EQ(gun->bullet_missed, missed) << "the shot missed";
    EXPECT_EQ(health(*hidden), 100);
    EXPECT_LT(health(*other), 100);
}

// With both soldiers behind walls the player looks for them every frame, at one ray a soldier
// (and a barrel) besides the rifle's own ray through the crosshair.
TEST_F(autoplay_fire, the_player_casts_one_ray_a_soldier_a_frame_while_they_hide) {
    for (engine::object* s : soldiers) wall_in_front_of(*s);
    auto* physics = w.service<engine::physics_world>();
    std::size_t lookouts = soldiers.size() + w.find_all_with_tag(game::tag::explosion_barrel).size() + 1;
    std::uint64_t most = 0;
    for (int i = 0; i < 300; ++i) {
        std::uint64_t before = physics->rays_cast();
        player.act();
        most = std::max(most, physics->rays_cast() - before);
        frame();
    }
    EXPECT_GE(most, 1u);
    EXPECT_LE(most, lookouts);
}

// One soldier 20 m in front of the eye and a wall just before him. Each frame the player asks
// about him costs one ray however often it asks.
class autoplay_sight : public ::testing::Test {
protected:
    void SetUp() override {
        engine::add_standard_services(w, {});
        engine::object& eye = w.create("eye");
        eye.set_tag("MainCamera");
        eye.add<engine::camera>();
        soldier.set_tag(game::tag::enemy_soldier);
        soldier.set_position({0, -1.6f, 20});
        soldier.add<engine::capsule_collider>(0.28f, 1.8f, 1, vec3{0, 0.9f, 0});
        wall.set_position({0, -1.0f, 19});
        wall.add<engine::box_collider>(vec3{6, 1, 0.2f});
    }
    // Looks once this frame: his aimed point (or none) and what the looks cost.
    struct look {
        bool seen = false, glimpsed = false;
        float height = -1;  // of the point seen, above his feet
        std::uint64_t rays = 0;
    };
    look next_frame() {
        w.step(1.0f / 60);
        auto* physics = w.service<engine::physics_world>();
        std::uint64_t before = physics->rays_cast();
        look l;
        vec3 p, g;
        for (int i = 0; i < 3; ++i) l.seen = player.sees(soldier, p), l.glimpsed = player.glimpses(soldier, g);
        l.height = l.seen ? p.y - soldier.position().y : -1;
        l.rays = physics->rays_cast() - before;
        return l;
    }
    // The wall's top `top` metres above the ground the soldier stands on.
    void wall_top(float top) {
        wall.set_local_scale({1, top + 0.4f, 1});
        wall.set_position({0, -1.6f + (top - 0.4f) / 2, 19});
    }

    engine::world w{1};
    app::autoplay player{w};
    engine::object& soldier = w.create("soldier");
    engine::object& wall = w.create("wall");
};

TEST_F(autoplay_sight, the_looks_go_round_his_points_and_keep_the_best_that_shows) {
    wall_top(1.45f);  // his chest and hips behind it, his head above it
    std::vector<look> looks;
    for (int i = 0; i < 6; ++i) looks.push_back(next_frame());
    for (const look& l : looks) EXPECT_EQ(l.rays, 1u);
    EXPECT_FALSE(looks[0].seen);  // the chest, then the hips: blocked
    EXPECT_FALSE(looks[1].seen);
    for (int i = 2; i < 6; ++i) {  // the head, and kept while chest and hips are looked at again
        EXPECT_TRUE(looks[i].seen) << i;
        EXPECT_NEAR(looks[i].height, 1.65f, 0.01f) << i;
    }

    wall_top(0.2f);  // he stands in the open: his chest within a round of looks
    look l = next_frame();
    for (int i = 0; i < 3 && l.height != 1.3f; ++i) l = next_frame();
    EXPECT_NEAR(l.height, 1.3f, 0.01f);

    wall.set_local_scale({1, 8, 1});  // the wall hides him whole: seen no more after a round of looks
    for (int i = 0; i < 9; ++i) l = next_frame();
    EXPECT_FALSE(l.seen);
    EXPECT_FALSE(l.glimpsed);
}

}  // namespace
