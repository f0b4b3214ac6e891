// Marks a player must see at range: a tracer's streak kept a few pixels thick whatever the
// distance and zoom, and a wound's spray and chest patch that show at each drop of health and
// go by themselves.

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "mission/vocabulary.hpp"
#include "presentation/hit_mark.hpp"
#include "presentation/min_screen_size.hpp"

namespace {

constexpr float frame = 1.0f / 60;

// The streak and wound tests share this world and camera. Neither component under test is handed
// the camera; the tag marks it as the main one.
class screen_marks : public ::testing::Test {
protected:
    void SetUp() override {
        engine::object& eye = w.create("eye");
        eye.set_tag("MainCamera");
        cam = &eye.add<engine::camera>();
    }
    // Steps whole frames until the time is used up, so run(frame) is one step and run(2 * frame)
    // is two.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += frame) w.step(frame);
    }
    engine::world w{3};
    engine::camera* cam = nullptr;
};

TEST(min_screen_size_growth, grows_with_distance_and_a_narrow_field_up_to_its_most) {
    struct growth_case {
        float distance, fov, expected;
    };
    // The expected values follow the height of the view at that distance, 2 * distance * tan(fov /
    // 2), times 0.0045 and divided by the 0.04 model size, held between 1 and 40. At 200 m and 8
    // degrees the view is 27.97 m high, giving 0.126 m and a growth of 3.15; at 5 m the result
    // would be 0.65, so it stays at 1.
    const growth_case cases[] = {
        {5, 60, 1},          // up close it keeps its own size
        {200, 8, 3.15f},     // through the scope at 200 m: 0.13 m, three pixels of 720
        {250, 60, 32.5f},    // in the plain view at 250 m
        {2000, 60, 40},      // never past its most
    };
    for (const growth_case& c : cases)
        EXPECT_NEAR(game::min_screen_size::growth(0.04f, 0.0045f, c.distance, c.fov, 40), c.expected, 0.05f)
            << c.distance << " m at " << c.fov << " degrees";
}

TEST_F(screen_marks, a_streak_thickens_far_off_and_through_the_scope_and_thins_again_up_close) {
    engine::object& streak = w.create("streak");
    streak.set_local_scale({0.04f, 0.04f, 1.2f});
    auto& keep = streak.add<game::min_screen_size>();
    keep.model_size = 0.04f;
    streak.set_position({0, 0, 200});
    cam->field_of_view = 8;
    run(2 * frame);
    float k = game::min_screen_size::growth(0.04f, keep.view_share, 200, 8, keep.most);
    EXPECT_NEAR(streak.local_scale().x, 0.04f * k, 1e-4f);
    // Length takes only the length_growth part of the extra growth, while the thickness takes all
    // of it.
    EXPECT_NEAR(streak.local_scale().z, 1.2f * (1 + (k - 1) * keep.length_growth), 1e-3f);
    cam->field_of_view = 60;
    run(frame);
    // Going from 8 to 60 degrees makes the view about 8.3 times as high, so five times the scoped
    // thickness leaves room for the cap.
    EXPECT_GT(streak.local_scale().x, 0.04f * k * 5);
    streak.set_position({0, 0, 3});
    run(frame);
    // The exact starting scale comes back, so growth must not build up on an already grown scale.
    EXPECT_FLOAT_EQ(streak.local_scale().x, 0.04f);
    EXPECT_FLOAT_EQ(streak.local_scale().z, 1.2f);
}

class wound_marks : public screen_marks {
protected:
    void SetUp() override {
        screen_marks::SetUp();
        cam->owner().set_position({0, 1.5f, -100});
        engine::object& soldier = w.create("soldier");
        soldier.set_position({0, 0, 0});
        wound = &w.create("Wound", &soldier);
        patch = &engine::add_primitive(*wound, engine::primitive::box, {}, {0.2f, 0.2f, 0.01f}, {0.45f, 0.02f, 0.02f, 1});
        wound->set_active(false);
        spray = &w.create("Spray", &soldier);
        spray->set_local_position({0, 1.3f, 0});
        drop = &engine::add_primitive(*spray, engine::primitive::box, {0.1f, 0.1f, 0}, {0.08f, 0.08f, 0.08f}, {1, 0, 0, 1});
        spray->set_active(false);
        // The mark sits on a sibling of the wound and the spray, so hiding those two does not
        // switch it off.
        engine::object& bar = w.create("HealthBar", &soldier);
        mark = &bar.add<game::hit_mark>();
        mark->wound = wound->self();
        mark->spray = spray->self();
        run(frame);
    }
    void health(int h) { w.send(mark->owner().self(), game::msg::change_health, h); }
    float alpha() const { return patch->get<engine::mesh_renderer>()->material().main_color().a; }

    engine::object* wound = nullptr;
    engine::object* patch = nullptr;
    engine::object* spray = nullptr;
    engine::object* drop = nullptr;
    game::hit_mark* mark = nullptr;
};

TEST_F(wound_marks, a_wound_bursts_toward_the_shooter_and_leaves_a_patch_that_fades_and_goes) {
    // A first report of full health is no drop, so nothing shows.
    health(100);
    EXPECT_FALSE(wound->active_self());
    EXPECT_FALSE(spray->active_self());

    health(50);
    ASSERT_TRUE(wound->active_self());
    ASSERT_TRUE(spray->active_self());
    // A dot product above 0.999 allows about 2.6 degrees between the spray's direction and the
    // camera.
    engine::vec3 toward = engine::normalize(cam->owner().position() - spray->position());
    EXPECT_GT(engine::dot(spray->forward(), toward), 0.999f);
    float at_rest = engine::length(drop->local_position());
    run(0.2f);
    EXPECT_GT(engine::length(drop->local_position()), at_rest * 1.8f);
    // 0.45 s after the hit the spray is gone, long before the patch.
    run(0.25f);
    EXPECT_FALSE(spray->active_self());

    run(1.8f);  // 2.25 s: full colour
    EXPECT_TRUE(wound->active_self());
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    run(1.25f);  // 3.5 s: fading
    EXPECT_GT(alpha(), 0.2f);
    EXPECT_LT(alpha(), 0.5f);
    // 4.1 s after the hit the patch has gone too.
    run(0.6f);
    EXPECT_FALSE(wound->active_self());
}

TEST_F(wound_marks, each_new_wound_starts_the_patch_over_and_healing_shows_none) {
    // No health was reported before this, yet 60 already counts as a wound.
    health(60);
    run(3.5f);
    ASSERT_LT(alpha(), 1.0f);
    health(20);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_TRUE(spray->active_self());
    // This is 6.5 s after the first wound but 3 s after the second; without a fresh start the
    // patch would be gone by now.
    run(3.0f);
    EXPECT_TRUE(wound->active_self());
    run(1.2f);
    EXPECT_FALSE(wound->active_self());
    health(80);  // health given back is no wound
    EXPECT_FALSE(wound->active_self());
    EXPECT_FALSE(spray->active_self());
}

}  // namespace
