// Rigid bodies: explosions, forces, kinematic and gravity switches, frozen rotation, and the
// character controller that never moves.
#include "physics_scene.hpp"

#include <cmath>

#include "engine/physics/character_controller.hpp"

namespace physics_test {
namespace {

using engine::vec3;

void expect_near(const vec3& a, const vec3& b, float tol = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Full force gives 10 / 2 = 5 m/s, and a positive radius scales that by 1 - distance / radius: 5 m
// out of 10 leaves 2.5, 2 m leaves 4. With a lift of 3 the push points along (5, 3, 0), but the
// falloff still uses the real 5 m, so the speed stays 2.5.
struct blast_case {
    vec3 body;
    float radius;
    float upwards;
    vec3 expected_velocity;  // force 10 on a 2 kg body, as an impulse
};

TEST_F(physics_scene, ExplosionsPushAwayWithLinearFalloffAndLift) {
    const float s34 = std::sqrt(34.0f);
    const blast_case cases[] = {
        {{5, 0, 0}, 10, 0, {2.5f, 0, 0}},                 // half way: half the force
        {{0, 0, -2}, 10, 0, {0, 0, -4}},                  // near: most of it
        {{5, 0, 0}, 10, 3, {2.5f * 5 / s34, 2.5f * 3 / s34, 0}},  // lifted as from 3 below
        {{12, 0, 0}, 10, 0, {0, 0, 0}},                   // out of reach
        {{12, 0, 0}, 0, 0, {5, 0, 0}},                    // radius 0: full force anywhere
        {{0, 0, 0}, 10, 0, {0, 5, 0}},                    // at the centre: straight up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "body at " << c.body.x << "," << c.body.y << "," << c.body.z);
        engine::object& o = w.create("Barrel");
        o.set_position(c.body);
        o.add<engine::box_collider>();
        auto& rb = o.add<engine::rigid_body>(2.0f);
        rb.set_use_gravity(false);
        rb.add_explosion_force(10, {0, 0, 0}, c.radius, c.upwards);
        // No frame runs between the push and this check, so velocity() has to show the impulse at
        // once.
        expect_near(rb.velocity(), c.expected_velocity);
        w.destroy(o);
        frames(1);
    }
}

TEST_F(physics_scene, ForceModesChangeVelocityAsDocumented) {
    engine::object& o = ball("Rock", {0, 10, 0});
    auto& rb = *o.get<engine::rigid_body>();
    // With a mass other than 1 the modes give different numbers: the impulse is divided by it, 4 /
    // 2 = 2 m/s, while velocity_change adds its 1 m/s whole.
    rb.set_mass(2);
    rb.set_use_gravity(false);
    rb.add_force({4, 0, 0}, engine::force_mode::impulse);
    expect_near(rb.velocity(), {2, 0, 0});
    rb.add_force({0, 0, 1}, engine::force_mode::velocity_change);
    expect_near(rb.velocity(), {2, 0, 1});
    frames(1);  // one 0.02 s step
    rb.add_force({100, 0, 0}, engine::force_mode::force);  // 50 m/s² for one step: +1 m/s
    frames(1);
    expect_near(rb.velocity(), {3, 0, 1});
    EXPECT_NEAR(o.position().y, 10.0f, 1e-4f);  // no gravity
}

TEST_F(physics_scene, KinematicAndGravitySwitchesTakeEffectAtRunTime) {
    engine::object& o = ball("Soldier", {0, 10, 0});
    auto& rb = *o.get<engine::rigid_body>();
    rb.set_is_kinematic(true);
    rb.add_force({0, 100, 0}, engine::force_mode::impulse);  // ignored while kinematic
    frames(30);
    EXPECT_FLOAT_EQ(o.position().y, 10.0f);
    o.set_position({0, 8, 0});  // kinematic bodies follow their object
    frames(1);
    EXPECT_FLOAT_EQ(o.position().y, 8.0f);

    // Gravity goes off before the body turns dynamic, so nothing should move it. Staying at 8 also
    // shows that the impulse given while kinematic was dropped, not saved up: it would send the
    // body upward now.
    rb.set_use_gravity(false);
    rb.set_is_kinematic(false);
    frames(30);
    EXPECT_NEAR(o.position().y, 8.0f, 1e-3f);
    rb.set_use_gravity(true);
    frames(30);
    // Half a second of free fall at about 9.8 m/s² gives roughly 4.9 m/s and 1.2 m, from 8 down to
    // about 6.8; the limits leave room for the step size.
    EXPECT_LT(o.position().y, 7.0f);
    EXPECT_LT(rb.velocity().y, -4.0f);
}

TEST_F(physics_scene, FrozenRotationIgnoresTorqueAndBodiesCarryTheirChildren) {
    engine::object& o = ball("Crate", {0, 10, 0});
    engine::object& lid = w.create("Lid", &o);
    lid.set_local_position({0, 1, 0});
    lid.add<engine::box_collider>();
    auto& rb = *o.get<engine::rigid_body>();
    rb.set_use_gravity(false);
    rb.set_freeze_rotation(true);
    rb.add_torque({0, 50, 0}, engine::force_mode::impulse);
    rb.set_velocity({1, 0, 0});
    frames(30);
    // The lid has a collider but no rigid body, so it joins its parent's body instead of making a
    // second.
    EXPECT_EQ(physics.body_count(), 1u);
    EXPECT_NEAR(engine::angle_between(o.rotation(), engine::quat{}), 0.0f, 0.01f);
    EXPECT_NEAR(lid.position().x, 0.5f, 0.01f);  // half a second at 1 m/s
    engine::raycast_hit hit;
    // The lid spans y from 10.5 to 11.5, above the ball's top at 10.5, so the ray from above meets
    // it first. The hit names the child, not the object that owns the body.
    ASSERT_TRUE(physics.raycast({0.5f, 20, 0}, {0, -1, 0}, 100, engine::all_layers, hit));
    EXPECT_EQ(hit.object, lid.self());
}

TEST_F(physics_scene, SpinIsHeldToTheBodysCap) {
    engine::object& o = ball("Case", {0, 10, 0});
    auto& rb = *o.get<engine::rigid_body>();
    rb.set_use_gravity(false);
    rb.add_torque({0, 5000, 0}, engine::force_mode::velocity_change);
    // Two frames last 0.033 s, so at least one 0.02 s step runs and can apply the cap.
    frames(2);
    EXPECT_NEAR(engine::length(rb.angular_velocity()), rb.max_angular_velocity, 0.05f);
    rb.max_angular_velocity = 0;  // no cap
    rb.add_torque({0, 5000, 0}, engine::force_mode::velocity_change);
    frames(2);
    EXPECT_GT(engine::length(rb.angular_velocity()), 100.0f);
}

TEST_F(physics_scene, ABodyCopiedFromATemplateFallsOnItsOwn) {
    engine::object& tpl = w.create_template("Shell");
    tpl.add<engine::box_collider>(vec3{0.2f, 0.2f, 0.2f});
    tpl.add<engine::rigid_body>(0.1f).max_angular_velocity = 3.0f;
    box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    engine::object& a = w.instantiate(tpl, {0, 2, 0}, {});
    engine::object& b = w.instantiate(tpl, {3, 4, 0}, {});
    EXPECT_FLOAT_EQ(a.get<engine::rigid_body>()->max_angular_velocity, 3.0f);  // settings copy
    EXPECT_EQ(physics.body_count(), 2u);
    frames(120);
    // The floor's top is at y = 0, so a 0.2 m cube rests with its centre at 0.1. Two seconds are
    // ample: the longer drop, from 4 m, takes about 0.9 s.
    EXPECT_NEAR(a.position().y, 0.1f, 0.03f);
    EXPECT_NEAR(b.position().y, 0.1f, 0.03f);
    EXPECT_NEAR(b.position().x, 3.0f, 0.01f);
    EXPECT_FLOAT_EQ(tpl.position().y, 0.0f);
}

TEST_F(physics_scene, TheCharacterControllerStandsStill) {
    engine::object& player = w.create("Player");
    auto& cc = player.add<engine::character_controller>();
    frames(5);
    EXPECT_EQ(cc.velocity(), vec3::zero());
}

}  // namespace
}  // namespace physics_test
