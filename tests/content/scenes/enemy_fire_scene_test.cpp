// Enemy fire as the mission scene wires it: on level 23 the paratrooper starts high above his
// spawn point under his canopy and comes down to it, the gunner's bullets leave his rifle's
// muzzle once alarmed, and the player's health, overlay and failure path are in place.

#include "tests/content/scenes/scene_fixture.hpp"

#include "enemies/enemy_bullet_mover.hpp"
#include "enemies/enemy_controller.hpp"
#include "enemies/enemy_fire.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "mission/array_start_pos.hpp"
#include "survival/player_damage_controller.hpp"

namespace {

using enemy_fire_scene = scene_world;

game::enemy_controller* clip_soldier(engine::world& w, bool paratrooper) {
    for (auto* c : w.find_all_of_type<game::enemy_controller>())
        if (c->is_paratrooper == paratrooper) return c;
    return nullptr;
}

TEST_F(enemy_fire_scene, clip_soldiers_come_down_and_fire_from_their_muzzles) {
    load("1", 23);
    w->find("start_panel/start_btn")->get<engine::button>()->click();
    frames(2);
    game::enemy_controller* para = clip_soldier(*w, true);
    game::enemy_controller* gunner = clip_soldier(*w, false);
    ASSERT_TRUE(para && gunner);
    EXPECT_NEAR(para->owner().position().y - para->target_point.y, 50.3f, 1.0f);
    EXPECT_TRUE(para->parachute_obj.get()->active_self());
    ASSERT_TRUE(gunner->bullet_fire_pos.get());
    EXPECT_EQ(gunner->bullet_fire_pos.get()->name(), "Muzzle");

    gunner->owner().send(engine::intern("start_shooting"));
    frames(2);
    // His bullet, a step out of the muzzle and armed with the level's damage (other shooters of the level may be firing too).
    int his = 0;
    for (auto* b : w->find_all_of_type<game::enemy_bullet_mover>())
        if (!b->owner().is_template() &&
            engine::distance(b->owner().position(), gunner->bullet_fire_pos.get()->position()) < 3.0f) {
            ++his;
            EXPECT_EQ(b->damage, 5);
            // Its streak grown from its model's few centimetres, so it shows from the player's tower.
            const engine::object* streak = b->owner().find_child("Streak");
            ASSERT_NE(streak, nullptr);
            EXPECT_GT(streak->local_scale().x, 0.1f);
        }
    EXPECT_EQ(his, 1);
    // And a flash at the muzzle, grown so it shows unzoomed from the player's far-off tower.
    const engine::object* flash = nullptr;
    for (const engine::handle& h : w->find_all_with_tag("Particle"))
        if (engine::distance(h.get()->position(), gunner->bullet_fire_pos.get()->position()) < 0.5f) flash = h.get();
    ASSERT_NE(flash, nullptr) << "no muzzle flash at the gunner's rifle";
    float range = engine::distance(flash->position(), w->find_with_tag("Player")->position());
    EXPECT_GT(flash->local_scale().x, 1.0f);
    EXPECT_NEAR(flash->local_scale().x, game::enemy_fire::flash_scale(range), 0.5f);

    frames(7 * 60);  // about 50 units at 9 a second, then half a second on the ground
    EXPECT_NEAR(para->owner().position().y, para->target_point.y, 0.25f);
    EXPECT_FALSE(para->parachute_obj.get()->active_self());
    EXPECT_FALSE(para->is_running);
}

TEST_F(enemy_fire_scene, the_player_carries_health_with_the_overlay_and_the_death_scene) {
    load("1", 3);
    auto* health = w->find_with_tag("Player")->get<game::player_damage_controller>();
    ASSERT_NE(health, nullptr);
    ASSERT_TRUE(health->damage_shower_texture);
    EXPECT_FALSE(health->damage_shower_texture->enabled());
    ASSERT_TRUE(health->scraths.get());
    EXPECT_FALSE(health->scraths.get()->active_self());
    EXPECT_TRUE(health->ragdol_player.get());
    EXPECT_TRUE(health->ingame_panel.get());
    EXPECT_FLOAT_EQ(health->healed_time, 1.05f);
}

}  // namespace
