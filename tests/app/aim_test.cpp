// `aim` turns onto a soldier the rifle's shot can reach: one hidden behind a wall is passed over
// for a farther one in plain sight. Played on level 1 with the game's own scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/mission_actions.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "mission/GameManager.hpp"
#include "mission/game_starter.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/Gun.hpp"

namespace {

using engine::vec3;

// What the shot through the crosshair would hit first.
engine::object* under_crosshair(engine::world& w) {
    engine::camera* cam = engine::camera::main();
    engine::raycast_hit hit;
    auto* physics = w.service<engine::physics_world>();
    if (!cam || !physics ||
        !physics->raycast(cam->owner().position(), cam->owner().forward(), game::Gun::shot_range,
                          engine::all_layers_except(game::Gun::ignored_layer), hit))
        return nullptr;
    return hit.object.get();
}

TEST(aim, passes_over_a_soldier_hidden_behind_a_wall_for_one_in_plain_sight) {
    engine::world w(1);
    engine::add_standard_services(w, {});
    content::register_scenes(w);
    game::GameManager::level_no = 1;
    ASSERT_TRUE(w.scenes().load("1"));
    auto frame = [&] { w.step(1.0f / 60); };
    for (int i = 0; i < 2; ++i) frame();
    auto* starter = w.find_of_type<game::game_starter>();
    ASSERT_NE(starter, nullptr);
    starter->start_the_game();
    for (int i = 0; i < 30; ++i) frame();

    engine::camera* cam = engine::camera::main();
    ASSERT_NE(cam, nullptr);
    vec3 eye = cam->owner().position();
    std::vector<engine::object*> soldiers;
    for (auto h : w.find_all_with_tag(game::tag::enemy_soldier))
        if (engine::object* o = h.get()) soldiers.push_back(o);
    ASSERT_GE(soldiers.size(), 2u);
    std::sort(soldiers.begin(), soldiers.end(), [&](auto* a, auto* b) {
        return engine::distance(a->position(), eye) < engine::distance(b->position(), eye);
    });
    engine::object* nearest = soldiers.front();

    // A wall 4 m in front of the nearest soldier, across the line to the eye.
    vec3 to_eye = engine::normalize(eye - nearest->position());
    engine::object& wall = w.create("test_wall");
    wall.set_position(nearest->position() + to_eye * 4.0f + vec3{0, 1.5f, 0});
    wall.set_rotation(engine::look_rotation(engine::normalize(vec3{to_eye.x, 0, to_eye.z})));
    wall.add<engine::box_collider>(vec3{6, 6, 0.5f});
    for (engine::object* s : soldiers)  // they stand still for the test
        s->set_active(s == nearest || s == soldiers[1]);
    frame();

    app::mission_actions::hooks hooks;
    hooks.frame = frame;
    app::mission_actions actions(w, hooks);
    ASSERT_EQ(actions.aim(std::string(game::tag::enemy_soldier.text())), "");
    engine::object* hit = under_crosshair(w);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->root(), soldiers[1]) << "aimed at " << hit->name();
}

}  // namespace
