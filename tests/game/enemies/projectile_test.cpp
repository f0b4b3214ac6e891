// Enemy bullets and rockets: damage by level, one hit for a path through the player, the
// rocket's contact and arrival, and the vehicle weapon's cadence, modes and range.

#include <gtest/gtest.h>

#include "tests/game/enemies/fire_fixture.hpp"

namespace enemies_test {
namespace {

using projectile_test = fire_scene;

// Far enough that the flight takes many frames; in front of the player, at chest height.
constexpr engine::vec3 muzzle{3, 10.8f, 120};
constexpr engine::vec3 chest = fire_scene::player_at + engine::vec3{0, 1.0f, 0};

// The case ends with the bullet gone, so this covers three things: the level's damage, a single
// hit on the way through, and removal at the aim point.
TEST_F(projectile_test, a_bullet_through_the_player_deals_the_level_damage_once_and_flies_on) {
    struct level_case {
        int level;
        float damage;
    };
    // The levels sit on both sides of each step: damage rises between 5 and 6, between 7 and 8,
    // and between 9 and 10. Level 90 shows that it stays at 5 from there on.
    const level_case cases[] = {{1, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {9, 4}, {10, 5}, {12, 5}, {90, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        game::GameManager::level_no = c.level;
        player->damage.clear();
        // Aimed 3 units behind the player: it crosses him and flies on to its aim point.
        auto& b = shoot(bullet, muzzle, chest + engine::normalize(chest - muzzle) * 3.0f);
        // The reference b dangles once the bullet is removed, so its end is checked through a
        // handle, which then gives null. The damage is read through b while the bullet is still in
        // flight.
        engine::handle shot = b.self();
        steps(2);
        EXPECT_EQ(b.damage, c.damage);
        run_for(0.8f);  // 120 units at 150 a second: past the player by now
        // Comparing with a one-element list checks the amount and the number of hits together: a
        // second hit on the way out would add an entry.
        EXPECT_EQ(player->damage, std::vector<float>{c.damage});
        // Another 0.1 s at 150 units a second is 15 units, well over the 3 between the player and
        // the aim point.
        run_for(0.1f);
        EXPECT_FALSE(shot.get()) << "removed at its aim point";
    }
}

TEST_F(projectile_test, a_bullet_that_passes_beside_the_player_hurts_nobody) {
    // The aim point itself is shifted, so the whole path ends beside the player. The bullet must
    // still be removed there, although it hit nothing.
    auto& b = shoot(bullet, muzzle, player_at + engine::vec3{1, 1, 0});  // one unit to the side
    engine::handle shot = b.self();
    run_for(1.0f);
    EXPECT_TRUE(player->damage.empty());
    EXPECT_FALSE(shot.get());
}

TEST_F(projectile_test, a_projectile_never_aimed_stays_where_it_is) {
    auto& b = shoot(bullet, muzzle, {});
    run_for(1.0f);
    // The comparison is exact, so even one frame of drift would fail it.
    EXPECT_EQ(b.owner().position(), muzzle);
}

TEST_F(projectile_test, a_rocket_touching_the_player_hurts_with_its_own_damage_and_detonates) {
    // A bullet deals 2 at levels 1 and 5, so a rocket's 10 at level 3 cannot be the level's
    // damage.
    game::GameManager::level_no = 3;
    shoot(rocket, muzzle, chest);
    run_for(1.0f);
    // This must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_FALSE(player->damage.empty());
    EXPECT_EQ(player->damage.front(), 10) << "a rocket keeps its damage whatever the level";
    EXPECT_EQ(count_of("projectile: show_explosion"), 2) << "on contact, then on arrival";
    EXPECT_EQ(count_of("projectile: Active"), 1);
    EXPECT_EQ(flying(rocket), 0);
}

TEST_F(projectile_test, a_rocket_arriving_beside_the_player_hurts_one_time_in_four) {
    // They start on a 20 by 20 grid with 2 units between neighbours: rocket 27 has column 7 and
    // row 1, so it starts at x 14, y 2. All of them fly to the same point, 5 units to the player's
    // side.
    constexpr int rockets = 400;
    for (int i = 0; i < rockets; ++i)  // spread out, so they do not all touch each other
        shoot(rocket, engine::vec3{static_cast<float>(i % 20) * 2, static_cast<float>(i / 20) * 2, 30},
              player_at + engine::vec3{5, 0, 0});
    run_for(0.5f);
    EXPECT_EQ(flying(rocket), 0);
    EXPECT_EQ(count_of("projectile: show_explosion"), rockets);
    // A rocket that touches the player leaves one such note, so zero means that the hits counted
    // below all come from arrivals.
    EXPECT_EQ(count_of("projectile: Active"), 0);
    int hits = static_cast<int>(player->damage.size());
    // One in four of 400 is 100, give or take 25. The standard deviation of such a draw is about
    // 8.7, so the margin is nearly three of them.
    EXPECT_NEAR(hits, rockets / 4, rockets / 16);
    for (float d : player->damage) EXPECT_EQ(d, 7);
}

// ---- the automatic weapon -------------------------------------------------------------------

class weapon_test : public fire_scene {
protected:
    // Builds vehicle, turret and muzzle as a chain of parent and child. The controller sits on the
    // turret, so a caller removes the whole vehicle through owner().root().
    game::enemy_weapon_controller& weapon(const engine::vec3& at, bool rockets = false) {
        engine::object& vehicle = w.create("vehicle");
        vehicle.set_position(at);
        engine::object& turret = w.create("Weapon", &vehicle);
        engine::object& tip = w.create("Muzzle", &turret);
        tip.set_local_position({0, 0, 1});
        auto& gun = turret.add<game::enemy_weapon_controller>();
        gun.bullet = bullet;
        gun.bullet_pos = tip.self();
        gun.has_rocket = rockets;
        gun.rocket = rocket;
        return gun;
    }
};

TEST_F(weapon_test, fires_at_most_once_a_frame_at_points_near_the_player) {
    // At 150 units a second a bullet covers 300 units in two seconds, half of the way, so the
    // number in flight is the number fired.
    auto& gun = weapon({0, 10, 600});  // every bullet still in flight after the two seconds
    gun.fire_rate = 0.04f;
    gun.start_firing();
    constexpr int frames = 60;
    for (int i = 0; i < frames; ++i) w.step(1.0f / 30);
    // Two frames of 1/30 s are the first to exceed 0.04 s since the last shot.
    EXPECT_NEAR(flying(bullet), frames / 2, 1);
    for (const auto* m : w.find_all_of_type<game::enemy_bullet_mover>()) {
        // The scatter goes to one side: x is off by 0, 1, 2 or 3 whole units, y by anything from 0
        // to 3, and z not at all.
        engine::vec3 off = m->target - player_at;
        EXPECT_TRUE(off.z == 0 && off.x >= 0 && off.x <= 3 && off.y >= 0 && off.y <= 3 && off.x == std::floor(off.x))
            << off.x << " " << off.y << " " << off.z;
    }
}

TEST_F(weapon_test, arms_itself_strictly_inside_its_range_and_holds_while_not_playing) {
    struct range_case {
        float distance;
        float min_distance;
        bool fires;
    };
    // Despite its name, min_distance is the upper limit here: a gun 99.9 away arms itself and one
    // exactly 100 away does not. start_firing is not called in this part.
    for (const auto& c : {range_case{99.9f, 100, true}, range_case{100, 100, false}}) {
        SCOPED_TRACE(c.distance);
        auto& gun = weapon(player_at + engine::vec3{0, 0, c.distance});
        gun.min_distance = c.min_distance;
        steps(6);
        EXPECT_EQ(gun.can_fire, c.fires);
        w.destroy(gun.owner().root());
        steps(1);
    }
    auto& gun = weapon(muzzle);
    gun.fire_rate = 0.1f;
    gun.start_firing();
    // The mode changes before the started gun has had a frame, so not even a first shot may leave.
    gui->Mode = game::InGameGUI::mode_paused;
    run_for(1);
    EXPECT_EQ(flying(bullet), 0);
    gui->Mode = game::InGameGUI::mode_playing;
    run_for(0.5f);
    EXPECT_GT(flying(bullet), 0);
}

TEST_F(weapon_test, a_soldiers_rifle_holds_fire_while_a_kill_cam_runs_a_vehicle_gun_does_not) {
    for (bool soldier : {true, false}) {
        SCOPED_TRACE(soldier ? "soldier" : "vehicle");
        // A bullet needs about 4 s for 600 units and the two rounds take about 3 s together, so
        // none arrives meanwhile. A count above the one noted before therefore means a new shot.
        auto& gun = weapon({0, 10, 600 + (soldier ? 0.0f : 20.0f)});
        gun.holds_for_kill_cam = soldier;
        gun.fire_rate = 0.1f;
        gun.start_firing();
        game::golden_effect_controller::is_golden_bullet = true;
        int before = flying(bullet);
        run_for(1);
        EXPECT_EQ(flying(bullet) > before, !soldier);
        // The flag is static and outlives the gun, so it is cleared here, both to see this gun
        // fire again and to start the next round without it.
        game::golden_effect_controller::is_golden_bullet = false;
        before = flying(bullet);
        run_for(0.5f);
        EXPECT_GT(flying(bullet), before);
        w.destroy(gun.owner().root());
        steps(1);
    }
}

TEST_F(weapon_test, a_rocket_weapon_calls_heavy_fire_once_and_switches_modes) {
    auto& gun = weapon(muzzle, true);
    gun.fire_rate = 0.02f;
    gun.start_firing();
    run_for(20);
    EXPECT_EQ(count_of("camera: play_under_heavy_fire"), 1);
    EXPECT_GT(gun.bullet_counter, 50);
    EXPECT_GT(count_of("projectile: show_explosion"), 1) << "rockets came between the bursts";
}

TEST_F(weapon_test, a_weapon_without_its_muzzle_says_so_once_and_play_goes_on) {
    auto& gun = weapon(muzzle);
    // Clears the muzzle that the builder has set. Firing is still started, so the missing muzzle
    // is what keeps the gun silent.
    gun.bullet_pos = {};
    gun.fire_rate = 0.1f;
    gun.start_firing();
    run_for(1);
    EXPECT_EQ(flying(bullet), 0);
    // The line names the root object, although the controller sits on the child called "Weapon".
    EXPECT_TRUE(engine::log_control::contains("enemy_weapon_controller on \"vehicle\": no muzzle point; it holds its fire"));
}

}  // namespace
}  // namespace enemies_test
