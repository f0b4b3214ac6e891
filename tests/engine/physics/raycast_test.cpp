// Ray casts and overlaps against small scenes: masks, lengths, triggers, bodies made of several
// colliders, and colliders that move, scale or come from templates.
#include "physics_scene.hpp"

#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/mesh_collider.hpp"

namespace physics_test {
namespace {

using engine::all_layers;
using engine::all_layers_except;
using engine::layer_bit;
using engine::vec3;

// Four unit boxes stand in a line along +Z, so a ray from the origin down that axis enters each at
// its centre minus 0.5: Near at z 10 is met at 9.5. Zone is a trigger in front of the solid boxes,
// so whether triggers count decides the first hit.
class raycast_scene : public physics_scene {
protected:
    void SetUp() override {
        physics_scene::SetUp();
        box("Zone", {0, 0, 5}, {1, 1, 1}, 0, true);
        box("Near", {0, 0, 10});
        box("Middle", {0, 0, 20}, {1, 1, 1}, 3);
        box("Far", {0, 0, 30}, {1, 1, 1}, 8);
        frames(1);
    }
};

// One ray from the origin along +Z and its expected answer. `distance` is read only after a hit,
// so the 0 in the no-hit rows is a filler.
struct ray_case {
    std::uint32_t mask;
    float max_distance;
    bool triggers;
    const char* expected;  // "" for no hit
    float distance;
};

TEST_F(raycast_scene, MasksLengthsAndTriggersPickTheNearestAllowedHit) {
    // The lengths bracket a front face: Near is entered at 9.5, so 9.4 misses and 9.6 hits, and
    // 29.0 stops short of Far's 29.5. The row that removes layers 0, 3 and 8 must miss even with
    // triggers on, since Zone shares layer 0 with Near.
    const ray_case cases[] = {
        {all_layers, 100, false, "Near", 9.5f},
        {all_layers, 100, true, "Zone", 4.5f},
        {all_layers_except(0), 100, false, "Middle", 19.5f},
        {layer_bit(3) | layer_bit(8), 100, false, "Middle", 19.5f},
        {layer_bit(8), 100, false, "Far", 29.5f},
        {all_layers_except(8) & ~layer_bit(0) & ~layer_bit(3), 100, true, "", 0},
        {all_layers, 9.4f, false, "", 0},
        {all_layers, 9.6f, false, "Near", 9.5f},
        {layer_bit(8), 29.0f, false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << std::hex << c.mask << " max " << c.max_distance);
        engine::raycast_hit hit;
        bool got = physics.raycast({0, 0, 0}, {0, 0, 1}, c.max_distance, c.mask, hit, c.triggers);
        ASSERT_EQ(got, *c.expected != 0);
        if (!got) continue;
        EXPECT_EQ(hit.object->name(), c.expected);
        EXPECT_EQ(hit.collider, hit.object->get<engine::box_collider>());
        EXPECT_NEAR(hit.distance, c.distance, 0.01f);
        // The ray starts at z 0 and runs straight along Z, so the point's z equals the distance;
        // the normal faces back towards the start.
        EXPECT_NEAR(hit.point.z, c.distance, 0.01f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 0.01f);
    }
}

TEST_F(raycast_scene, RaycastAllListsEveryHitNearestFirst) {
    auto hits = physics.raycast_all({0, 0, 0}, {0, 0, 1}, 100, all_layers, true);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Near", "Middle", "Far"}));
    EXPECT_TRUE(physics.raycast_all({0, 0, 0}, {0, 0, 1}, 100, all_layers, false).size() == 3);
}

// A direction of no length and a ray of no length must both give false; the last ray is well
// formed but points away from the boxes, which stand at positive z.
TEST_F(raycast_scene, DegenerateRaysHitNothing) {
    engine::raycast_hit hit;
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 0}, 100, all_layers, hit));
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 0, all_layers, hit));
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, -1}, 100, all_layers, hit));
}

// The colliders sit on child objects and the body on their parent. The service counts one body,
// yet a hit names the child's collider and object, and the mask is tested against the child's own
// layer.
TEST_F(physics_scene, ABodyOfSeveralCollidersIsHitPerColliderAndLayer) {
    engine::object& truck = w.create("Truck");
    engine::object& cab = w.create("Cab", &truck);
    engine::object& bed = w.create("Bed", &truck);
    cab.set_local_position({0, 0, 10});
    bed.set_local_position({0, 0, 12});
    bed.set_layer(5);
    auto& cab_box = cab.add<engine::box_collider>();
    auto& bed_box = bed.add<engine::box_collider>();
    truck.add<engine::rigid_body>().set_is_kinematic(true);
    frames(1);
    EXPECT_EQ(physics.body_count(), 1u);
    EXPECT_EQ(cab_box.attached_rigid_body(), truck.get<engine::rigid_body>());

    engine::raycast_hit hit;
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, all_layers, hit));
    EXPECT_EQ(hit.collider, &cab_box);
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, all_layers_except(0), hit));
    EXPECT_EQ(hit.collider, &bed_box);
    EXPECT_NEAR(hit.distance, 11.5f, 0.01f);
    EXPECT_EQ(hit.object, bed.self());
}

// A soldier's limbs are colliders of his one body: a limb swung by its animation, the body
// carried along between two queries of a frame, and a limb grown or swung again after that are
// all seen where they are now; a limb left alone stays where it was.
TEST_F(physics_scene, ABodysAnimatedLimbsAreHitWhereTheyAreNow) {
    engine::object& soldier = w.create("Soldier");
    engine::object& arm = w.create("Arm", &soldier);
    engine::object& leg = w.create("Leg", &soldier);
    arm.set_local_position({0, 0, 10});
    leg.set_local_position({4, 0, 10});
    arm.add<engine::box_collider>();
    leg.add<engine::box_collider>();
    soldier.add<engine::rigid_body>().set_is_kinematic(true);
    frames(1);
    engine::raycast_hit hit;
    // Casts along +Z at the given x: 0 for the arm, 4 for the leg. A miss gives -1, which no
    // expected distance comes near.
    auto distance = [&](float x) { return physics.raycast({x, 0, 0}, {0, 0, 1}, 100, all_layers, hit) ? hit.distance : -1.0f; };
    EXPECT_NEAR(distance(0), 9.5f, 0.01f);
    arm.set_local_position({0, 0, 12});  // swung between frames
    frames(1);
    EXPECT_NEAR(distance(0), 11.5f, 0.01f);
    EXPECT_NEAR(distance(4), 9.5f, 0.01f);
    // No frame runs before the next casts, so the query itself must pick up the new pose. Both
    // limbs shift by 2: the arm's centre goes from 12 to 14 and is met at 13.5, the leg's from 10
    // to 12 and is met at 11.5.
    soldier.set_position({0, 0, 2});  // carried between two queries
    EXPECT_NEAR(distance(0), 13.5f, 0.01f);
    EXPECT_NEAR(distance(4), 11.5f, 0.01f);
    frames(1);
    EXPECT_NEAR(distance(4), 11.5f, 0.01f);
    // Three times as deep, the arm reaches 1.5 to each side of its centre at 14, hence 12.5. The
    // leg's centre is now 6 + 2 = 8, hence 7.5.
    arm.set_local_scale({1, 1, 3});
    leg.set_local_position({4, 0, 6});
    frames(1);
    EXPECT_NEAR(distance(0), 12.5f, 0.01f);
    EXPECT_NEAR(distance(4), 7.5f, 0.01f);
}

TEST_F(physics_scene, CollidersFollowMovedRotatedAndScaledObjects) {
    engine::object& wall = box("Wall", {0, 0, 10});
    engine::object& post = w.create("Post", &wall);
    post.set_local_position({0, 0, 0});
    // The sphere spans x 2.5 to 3.5, clear of the ray at x 0, which must therefore meet the wall
    // alone.
    post.add<engine::sphere_collider>(0.5f, vec3{3, 0, 0});
    frames(1);
    EXPECT_EQ(first_hit({0, 0, 0}, {0, 0, 1}), "Wall");

    frames(1);
    engine::raycast_hit hit;
    for (float z : {25.0f, 20.0f}) {  // moved this frame, queried at once, moved again
        wall.set_position({0, 0, z});
        ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, all_layers, hit));
        EXPECT_NEAR(hit.distance, z - 0.5f, 0.01f);
    }
    EXPECT_EQ(first_hit({3, 0, 0}, {0, 0, 1}), "Post");  // the child's sphere came along
    frames(1);
    // Four times as deep, the wall reaches 2 towards the ray from its centre at 20, so it is met
    // at 18.
    wall.set_local_scale({1, 1, 4});
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, all_layers, hit));
    EXPECT_NEAR(hit.distance, 18.0f, 0.01f);
    // The turn would swing the sphere's offset from the X axis onto the Z axis, into the line of
    // the ray at x 0, so the post is switched off first.
    post.set_active(false);
    wall.set_euler_angles({0, 90, 0});  // the long side now lies along X
    frames(1);
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, all_layers, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 0.01f);
    EXPECT_EQ(first_hit({1.5f, 0, 0}, {0, 0, 1}), "Wall");
}

// Queries in one frame sync once while nothing moves; a move of a moving collider between
// them, even one of its parent's, is seen by the next query.
TEST_F(physics_scene, QueriesInARowSeeEveryMoveBetweenThem) {
    engine::object& cart = w.create("Cart");
    engine::object& crate = box("Crate", {0, 0, 12});
    crate.set_parent(&cart);
    frames(1);
    crate.set_position({0, 0, 10});  // it has moved: it is followed between queries
    frames(1);
    engine::raycast_hit hit;
    auto distance = [&] { return physics.raycast({0, 0, 0}, {0, 0, 1}, 100, all_layers, hit) ? hit.distance : -1.0f; };
    EXPECT_NEAR(distance(), 9.5f, 0.01f);
    EXPECT_NEAR(distance(), 9.5f, 0.01f);
    cart.set_local_position({0, 0, 5});
    EXPECT_NEAR(distance(), 14.5f, 0.01f);
    // Turned about the cart at z 5, the crate lands at 5 - 10 = -5, and the lambda reports the
    // miss as -1.
    cart.set_local_euler_angles({0, 180, 0});  // the crate swings round behind the eye
    EXPECT_EQ(distance(), -1.0f);
    // The turn is undone before the crate is let go, so that it stands at 15 again. Letting go
    // must keep its world position: if the local 10 were kept instead, the last cast would give
    // 9.5.
    cart.set_local_rotation(engine::quat::identity());
    crate.set_parent(nullptr);
    cart.set_local_position({});  // the crate no longer rides on it
    EXPECT_NEAR(distance(), 14.5f, 0.01f);
}

TEST_F(physics_scene, ACopyOfATemplateIsHitWhereTheCopyStands) {
    engine::object& tpl = w.create_template("Crate");
    tpl.add<engine::box_collider>(vec3{2, 2, 2});
    tpl.set_layer(4);
    frames(1);
    EXPECT_EQ(physics.collider_count(), 0u);  // a template is not part of the world
    EXPECT_EQ(first_hit({0, 0, -5}, {0, 0, 1}), "");

    // Both copies must be counted as soon as they are made, with no frame in between.
    engine::object& a = w.instantiate(tpl, {0, 0, 10}, {});
    engine::object& b = w.instantiate(tpl, {5, 0, 10}, {});
    EXPECT_EQ(physics.collider_count(), 2u);
    engine::raycast_hit hit;
    // The mask admits layer 4 alone, so a hit shows that the copy took the template's layer too.
    // Its box is 2 deep: 10 - 1 = 9.
    ASSERT_TRUE(physics.raycast({5, 0, 0}, {0, 0, 1}, 100, layer_bit(4), hit));
    EXPECT_EQ(hit.object, b.self());
    EXPECT_NEAR(hit.distance, 9.0f, 0.01f);  // the copy keeps its template's size
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, layer_bit(4), hit));
    EXPECT_EQ(hit.object, a.self());
    w.destroy(a);
    frames(1);
    EXPECT_EQ(first_hit({0, 0, 0}, {0, 0, 1}), "");
    EXPECT_EQ(physics.collider_count(), 1u);
}

// No frame is stepped after the switches, so each one must already hold for the query that follows
// it.
TEST_F(physics_scene, DisabledAndInactiveCollidersAreNotHit) {
    engine::object& a = box("A", {0, 0, 10});
    frames(1);
    a.get<engine::box_collider>()->set_enabled(false);
    EXPECT_EQ(first_hit({0, 0, 0}, {0, 0, 1}), "");
    a.get<engine::box_collider>()->set_enabled(true);
    EXPECT_EQ(first_hit({0, 0, 0}, {0, 0, 1}), "A");
    a.set_active(false);
    EXPECT_EQ(first_hit({0, 0, 0}, {0, 0, 1}), "");
}

TEST_F(physics_scene, MeshAndCapsuleShapesAreHitOnTheirSurface) {
    engine::object& ground = w.create("Ground");
    // A flat square at y 0 made of two triangles, both wound the same way. They share the diagonal
    // from corner 0 to corner 2, and the ray at x 0, z 0 comes down exactly on it, so the seam
    // must not let a ray through.
    ground.add<engine::mesh_collider>(std::vector<vec3>{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                                      std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
    engine::object& man = w.create("Man");
    man.set_position({4, 0, 0});
    man.add<engine::capsule_collider>(0.5f, 2.0f, 1, vec3{0, 1, 0});
    frames(1);
    engine::raycast_hit hit;
    ASSERT_TRUE(physics.raycast({0, 5, 0}, {0, -1, 0}, 100, all_layers, hit));
    EXPECT_EQ(hit.object, ground.self());
    EXPECT_NEAR(hit.distance, 5.0f, 0.01f);
    ASSERT_TRUE(physics.raycast({4, 5, 0}, {0, -1, 0}, 100, all_layers, hit));
    EXPECT_EQ(hit.object, man.self());
    EXPECT_NEAR(hit.point.y, 2.0f, 0.01f);
    ASSERT_TRUE(physics.raycast({0, 1, 0}, {1, 0, 0}, 100, all_layers, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 0.01f);
}

TEST_F(physics_scene, OverlapSphereFindsEachTouchingColliderOnceByMask) {
    box("Close", {2, 0, 0});
    // The centre lies outside the radius of 4 but the near face is at 4.4 - 0.5 = 3.9, so it
    // counts; Outside begins at 5.5 and does not.
    box("Edge", {0, 0, 4.4f}, {1, 1, 1}, 2);
    box("Zone", {-2, 0, 0}, {1, 1, 1}, 0, true);
    box("Outside", {0, 0, 6});
    engine::object& truck = w.create("Truck");
    truck.set_position({0, 0, -3});
    // Two colliders on one object: the result lists colliders, not objects or bodies, so Truck is
    // expected twice.
    truck.add<engine::box_collider>();
    truck.add<engine::sphere_collider>(0.5f, vec3{0, 1, 0});
    truck.add<engine::rigid_body>().set_is_kinematic(true);
    frames(1);
    auto names = [&](const std::vector<engine::collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->object().name());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(physics.overlap_sphere({0, 0, 0}, 4)),
              (std::vector<std::string>{"Close", "Edge", "Truck", "Truck", "Zone"}));
    // The mask drops Edge on layer 2, and the final false drops the trigger Zone, which the call
    // without that argument includes.
    EXPECT_EQ(names(physics.overlap_sphere({0, 0, 0}, 4, all_layers_except(2), false)),
              (std::vector<std::string>{"Close", "Truck", "Truck"}));
    EXPECT_TRUE(physics.overlap_sphere({0, 0, 0}, 0).empty());
}

TEST(physics_service, CollidersWithoutTheServiceOnlyLog) {
    engine::world w(1);
    // The log is shared between tests, so it is cleared first; otherwise an old message could
    // satisfy the checks below.
    engine::log_control::clear();
    engine::object& o = w.create("Lonely");
    auto& box = o.add<engine::box_collider>();
    auto& body = o.add<engine::rigid_body>();
    body.add_force({1, 0, 0}, engine::force_mode::velocity_change);
    w.step(1.0f / 60);
    EXPECT_TRUE(engine::log_control::contains("box_collider on \"Lonely\": no physics service"));
    EXPECT_TRUE(engine::log_control::contains("rigid_body on \"Lonely\": no physics service"));
    EXPECT_FALSE(box.registered());
    // The body holds the velocity change by itself, and a step without the service leaves it as it
    // was, with no gravity added.
    EXPECT_EQ(body.velocity(), (vec3{1, 0, 0}));
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// One collider against a segment: a thin trigger capsule that a fast mover's step crosses,
// stops short of, or passes beside; the pose is the object's as it stands now.
TEST_F(raycast_scene, ASegmentMeetsOneColliderWhereItStands) {
    engine::object& body = w.create("Body");
    body.set_position({50, 0, 0});
    // The capsule spans y 0 to 1.9 and, at y 1, z -0.45 to 0.45. The segment ending at z -0.5
    // stops 0.05 short, and the one at x 50.6 passes 0.6 from the axis, outside the radius of
    // 0.45.
    auto& capsule = body.add<engine::capsule_collider>(0.45f, 1.9f, 1, vec3{0, 0.95f, 0});
    capsule.is_trigger = true;
    frames(1);
    struct segment_case {
        vec3 from, to;
        bool meets;
    };
    const segment_case cases[] = {
        {{50, 1, -1.5f}, {50, 1, 1.5f}, true},    // straight through
        {{50, 1, -3}, {50, 1, -0.5f}, false},     // stops short
        {{50.6f, 1, -2}, {50.6f, 1, 2}, false},   // beside it
        {{50, 1.5f, 0}, {50, 1.5f, 0.1f}, false}, // starts inside: no entry crossed
        {{50, 1, 0}, {50, 1, 0}, false},          // no length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << " " << c.from.z << " to " << c.to.z);
        EXPECT_EQ(physics.segment_meets(capsule, c.from, c.to), c.meets);
    }
    body.set_position({80, 0, 0});  // moved, not yet stepped: the test sees it where it is
    EXPECT_TRUE(physics.segment_meets(capsule, {80, 1, -1}, {80, 1, 1}));
    EXPECT_FALSE(physics.segment_meets(capsule, {50, 1, -1}, {50, 1, 1}));
    // Built on its own, without an object or a world, this collider is unknown to the service,
    // which must answer false.
    engine::capsule_collider loose(0.5f, 2.0f);
    EXPECT_FALSE(physics.segment_meets(loose, {0, 0, -1}, {0, 0, 1})) << "not registered";
}

}  // namespace
}  // namespace physics_test
