// The rocket launcher in a small scene on the real engine: the camera at the origin looking
// down +Z with the launcher on it, the HUD in play, and the launcher's rocket flying under
// physics. Rockets per mission, the fire interval while F is held, the red crosshair, homing on
// a locked vehicle, the heavy rocket's blast on the soldiers, and a target gone mid-flight.

#include <gtest/gtest.h>

#include "enemies/enemy_spawner.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "mission/InGameGUI.hpp"
#include "rifle/Damage.hpp"
#include "rifle/MoverMissile.hpp"
#include "rifle/WeaponController.hpp"
#include "rifle/WeaponLauncher.hpp"
#include "tests/game/rifle/rifle_scene.hpp"

namespace rifle_test {
namespace {

class launcher_test : public ::testing::Test {
protected:
    explicit launcher_test(int rockets = 10) {
        game::enemy_spawner::max_rockets = rockets;
        engine::object& hud = s.w.create("ingamegui");
        hud.set_tag("ingamegui");
        gui = &hud.add<game::InGameGUI>();
        engine::object& rocket = s.w.create_template("rocket");
        rocket.set_tag("Bullet");
        rocket.add<engine::sphere_collider>(0.25f);
        rocket.add<engine::rigid_body>(5.0f).set_use_gravity(false);
        auto& mover = rocket.add<game::MoverMissile>();
        mover.Speed = mover.SpeedMax = 6000;  // 120 units a second
        mover.Noise = {};
        mover.Seeker = true;
        rocket.add<game::Damage>().DamageBase::Damage = 100;
        engine::object& launcher_obj = s.w.create("Launcher", &s.camera_obj);
        launcher = &launcher_obj.add<game::WeaponLauncher>();
        launcher->Missile = rocket.self();
        launcher->is_rocket_launcher = true;
        launcher->Spread = 0;
        launcher->Seeker = true;
        engine::object& holder = s.w.create("Weapons", &s.camera_obj);
        controller = &holder.add<game::WeaponController>();
        controller->WeaponLists = {{}, launcher_obj.self()};
        controller->CurrentWeapon = 1;
        s.frames(1);  // the HUD's first frame withholds the fire permit
        gui->Mode = game::InGameGUI::mode_playing;
        gui->can_fire = true;
        s.seconds(0.2f);  // past the first fire interval
    }
    ~launcher_test() override { game::enemy_spawner::max_rockets = 0; }

    int rockets_in_flight() const {
        int n = 0;
        for (const auto* m : s.w.find_all_of_type<game::MoverMissile>()) n += !m->owner().is_template();
        return n;
    }
    // F held for `frames` frames; the rockets launched meanwhile.
    int hold_fire(int frames) {
        int fired_before = launcher->rockets_remaining;
        s.in.inject_key(engine::key::f, true);
        s.frames(frames);
        s.in.inject_key(engine::key::f, false);
        s.frames(1);
        return fired_before - launcher->rockets_remaining;
    }
    // A kinematic box like a vehicle's, with a spy.
    engine::object& vehicle(const engine::vec3& at) {
        engine::object& v = s.add_box("vehicle", "Enemy", at);
        v.add<engine::rigid_body>(2000.0f).set_is_kinematic(true);
        return v;
    }

    rifle_scene s;
    game::InGameGUI* gui = nullptr;
    game::WeaponLauncher* launcher = nullptr;
    game::WeaponController* controller = nullptr;
};

class empty_launcher_test : public launcher_test {
protected:
    empty_launcher_test() : launcher_test(0) {}
};

TEST_F(empty_launcher_test, WithNoRocketsTheButtonDoesNothing) {
    EXPECT_EQ(gui->rocket_remaining, 0);
    EXPECT_EQ(hold_fire(60), 0);
    EXPECT_EQ(rockets_in_flight(), 0);
    EXPECT_EQ(gui->rocket_remaining, 0);
}

TEST_F(launcher_test, HeldFireShootsAtMostOneRocketPerTwoFireRates) {
    EXPECT_EQ(gui->rocket_remaining, 10);
    // 0.1 s fire rate: a shot at most every 0.2 s, in frames of 1/60 s every 13th frame.
    EXPECT_EQ(hold_fire(60), 5);
    EXPECT_EQ(gui->rocket_remaining, 5);
    EXPECT_EQ(launcher->Ammo, 5) << "the magazine is spent alongside";
}

TEST_F(launcher_test, NothingFiresWhileTheMissionIsNotPlayed) {
    gui->Mode = game::InGameGUI::mode_paused;
    EXPECT_EQ(hold_fire(30), 0);
}

TEST_F(launcher_test, CrosshairIsRedOnlyOverEnemiesAndOnlyWithTheLauncher) {
    struct sight {
        const char* tag;
        int weapon;
        bool red;
    };
    for (const sight& c : {sight{"Enemy", 1, true}, sight{"enemy_soldier", 1, true}, sight{"wall", 1, false},
                           sight{"Enemy", 0, false}}) {
        SCOPED_TRACE(std::string(c.tag) + " weapon " + std::to_string(c.weapon));
        gui->red_cross_hair = false;
        engine::object& box = s.add_box("target", c.tag, {0, 0, 30});
        controller->CurrentWeapon = c.weapon;
        s.frames(2);
        EXPECT_EQ(gui->red_cross_hair, c.red);
        s.w.destroy(box);
        s.frames(1);
    }
}

TEST_F(launcher_test, LockedRocketHomesOntoAVehicleOffItsLineAndItExplodes) {
    engine::object& v = vehicle({12, 0, 150});  // inside the aim cone, 12 units off the line of fire
    s.seconds(2.1f);  // held in the cone for the lock time
    ASSERT_EQ(launcher->target.get(), &v) << "locked";
    hold_fire(1);
    s.seconds(2.0f);
    EXPECT_EQ(s.spy(v).count("explode"), 1);
    EXPECT_EQ(rockets_in_flight(), 0);
}

TEST_F(launcher_test, HeavyRocketBlastsTheSoldiersAbove80Only) {
    for (int damage : {81, 80}) {
        SCOPED_TRACE(damage);
        s.w.find_template("rocket")->get<game::Damage>()->DamageBase::Damage = damage;
        engine::object& wall = s.add_box("wall", "wall", {0, 0, 20});
        engine::object& soldier = s.add_spy("soldier", "enemy_soldier", {30, 0, 30});
        hold_fire(1);
        s.seconds(0.5f);
        EXPECT_EQ(s.spy(soldier).count("explode"), damage > 80 ? 1 : 0);
        EXPECT_EQ(rockets_in_flight(), 0);
        s.w.destroy(wall);
        s.w.destroy(soldier);
        s.seconds(0.3f);
    }
}

TEST_F(launcher_test, RocketWhoseTargetIsRemovedFliesOnAndExpires) {
    engine::object& v = vehicle({0, 0, 300});
    s.seconds(0.1f);
    hold_fire(1);
    s.frames(5);
    s.w.destroy(v);
    s.seconds(1.0f);
    EXPECT_EQ(rockets_in_flight(), 1) << "flies on";
    s.seconds(4.5f);
    EXPECT_EQ(rockets_in_flight(), 0) << "gone at the end of its life";
}

}  // namespace
}  // namespace rifle_test
