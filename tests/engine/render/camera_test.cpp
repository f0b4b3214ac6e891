// Camera geometry, headless: rays and screen points (bottom-left origin, like touches).

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"

namespace engine {
namespace {

void expect_near(const vec3& a, const vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The camera is moved off the origin and turned about two axes, so that a mistake in either
// transform shows. The world must stay declared before the two references, which are initialised
// from it.
class camera_geometry : public ::testing::Test {
protected:
    camera_geometry() {
        o.set_position({3, 2, -1});
        o.set_euler_angles({10, 30, 0});
    }
    world w{3};
    object& o = w.create("cam");
    camera& cam = o.add<camera>();
};

TEST_F(camera_geometry, ray_through_the_screen_centre_is_the_forward_axis) {
    ray r = cam.screen_point_to_ray({640, 360});
    expect_near(r.direction, o.forward());
    // The ray starts on the near plane, not at the camera's own position.
    expect_near(r.origin, o.position() + o.forward() * cam.near_clip);
}

TEST_F(camera_geometry, screen_points_and_world_points_round_trip) {
    // The third component is the depth in front of the camera. Two points are screen corners, and
    // the tolerance is looser because rounding grows at depth 50.
    const vec3 points[] = {{0, 0, 0.3f}, {1280, 720, 50}, {100, 600, 12}};
    for (const vec3& p : points) expect_near(cam.world_to_screen_point(cam.screen_to_world_point(p)), p, 2e-2f);
}

TEST_F(camera_geometry, lower_left_corner_is_screen_origin_and_edges_follow_the_field_of_view) {
    o.set_rotation({});
    o.set_position({});
    vec3 lower_left = cam.screen_to_world_point({0, 0, 1});
    EXPECT_LT(lower_left.x, 0);
    EXPECT_LT(lower_left.y, 0);
    vec3 top = cam.screen_to_world_point({640, 720, 1});
    // With the pose reset, half the view's height at depth 1 is tan 30°, about 0.577, so the
    // vertical field of view is 60°. Half the width is that times 1280/720, about 1.026.
    EXPECT_NEAR(top.y, std::tan(30 * deg_to_rad), 1e-4f);
    vec3 right = cam.screen_to_world_point({1280, 360, 1});
    EXPECT_NEAR(right.x, std::tan(30 * deg_to_rad) * 1280.0f / 720.0f, 1e-4f);
}

TEST_F(camera_geometry, aspect_follows_the_input_screen_size) {
    auto& in = w.add_service<input>(w);
    in.set_screen_size(800, 800);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    ray r = cam.screen_point_to_ray({400, 400});
    expect_near(r.direction, o.forward());
}

TEST_F(camera_geometry, main_camera_is_the_enabled_one_tagged_main_camera) {
    EXPECT_EQ(camera::main(), nullptr);
    o.set_tag("MainCamera");
    EXPECT_EQ(camera::main(), &cam);
    // The tag is still set here, so being disabled is enough to hide the camera from the lookup.
    cam.set_enabled(false);
    EXPECT_EQ(camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
