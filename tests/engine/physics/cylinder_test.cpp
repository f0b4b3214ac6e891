// A cylinder collider stops what its round outline covers and nothing in the corners of the box
// around it: rays, sphere overlaps, a body resting on it, and the object's scale.
#include "physics_scene.hpp"
#include "engine/physics/cylinder_collider.hpp"

namespace {

using engine::vec3;
using physics_test::physics_scene;

class cylinder_scene : public physics_scene {
protected:
    // A trunk 1 m across and 4 m high, standing on the ground at the origin.
    engine::object& trunk(const vec3& scale = {1, 1, 1}) {
        engine::object& o = w.create("Trunk");
        o.set_local_scale(scale);
        o.add<engine::cylinder_collider>(0.5f, 4.0f, vec3{0, 2, 0});
        return o;
    }
};

TEST_F(cylinder_scene, rays_meet_the_round_side_and_pass_the_box_corners) {
    trunk();
    struct ray_case {
        const char* what;
        vec3 from, dir;
        bool hits;
        float distance;  // to the hit, when it hits
    };
    // A ray along X at z = 0.45 lies inside the 1 m box but outside the 0.5 m circle only near
    // the corner: 0.45 < 0.5 still meets the curve. The diagonal at 0.4 + 0.4 clears it.
    const float corner = 0.4f;
    const ray_case cases[] = {
        {"through the middle", {-5, 2, 0}, {1, 0, 0}, true, 4.5f},
        {"beside the side, inside the box", {-5, 2, 0.48f}, {1, 0, 0}, true, 5.0f - std::sqrt(0.25f - 0.48f * 0.48f)},
        {"just outside the radius", {-5, 2, 0.52f}, {1, 0, 0}, false, 0},
        {"across the box corner", vec3{-5, 2, -5 + 2 * corner}, engine::normalize(vec3{1, 0, 1}), false, 0},
        {"down onto the top", {0, 10, 0}, {0, -1, 0}, true, 6.0f},
        {"above the top", {-5, 4.2f, 0}, {1, 0, 0}, false, 0},
    };
    for (const ray_case& c : cases) {
        engine::raycast_hit hit;
        bool met = physics.raycast(c.from, c.dir, 100, engine::all_layers, hit);
        EXPECT_EQ(met, c.hits) << c.what;
        if (met && c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 0.05f) << c.what;
        }
    }
}

TEST_F(cylinder_scene, scale_widens_the_radius_by_the_wider_level_axis_and_stretches_the_height) {
    trunk({2, 0.5f, 1});  // 2 m across (the wider axis), 2 m high
    EXPECT_EQ(first_hit({-5, 1, 0.9f}, {1, 0, 0}), "Trunk");
    EXPECT_EQ(first_hit({-5, 1, 1.1f}, {1, 0, 0}), "");
    EXPECT_EQ(first_hit({-5, 1.9f, 0}, {1, 0, 0}), "Trunk");
    EXPECT_EQ(first_hit({-5, 2.1f, 0}, {1, 0, 0}), "");
    engine::aabb b = w.find("Trunk")->get<engine::cylinder_collider>()->bounds();
    EXPECT_NEAR(b.size().x, 2.0f, 0.05f);
    EXPECT_NEAR(b.size().y, 2.0f, 0.05f);
}

TEST_F(cylinder_scene, overlaps_follow_the_round_outline) {
    trunk();
    EXPECT_EQ(physics.overlap_sphere({0.7f, 2, 0}, 0.25f).size(), 1u);
    // A ball of 0.1 m over the box's corner at (0.5, 0.5) would touch the box; it stands 0.18 m
    // clear of the curve.
    EXPECT_TRUE(physics.overlap_sphere({0.55f, 2, 0.55f}, 0.1f).empty());
}

TEST_F(cylinder_scene, a_falling_ball_comes_to_rest_on_top) {
    trunk();
    engine::object& b = ball("Ball", {0, 6, 0}, 0.25f);
    frames(180);
    EXPECT_NEAR(b.position().y, 4.25f, 0.05f);
    EXPECT_NEAR(b.position().x, 0.0f, 0.05f);
}

TEST_F(cylinder_scene, a_rigid_body_cylinder_falls_and_stands_on_the_ground) {
    box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    engine::object& drum = w.create("Drum");
    drum.set_position({0, 3, 0});
    drum.add<engine::cylinder_collider>(0.35f, 1.2f, vec3{0, 0.6f, 0});
    drum.add<engine::rigid_body>();
    frames(180);
    EXPECT_NEAR(drum.position().y, 0.0f, 0.05f);
}

}  // namespace
