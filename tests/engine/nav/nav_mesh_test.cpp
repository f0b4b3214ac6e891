/*
 * Builds navigation meshes from ground and boxes and queries them for nearest points and paths.
 * Tests on the fixture use its ready-made yard, while the others start with an empty service and
 * build their own geometry. A successful build makes its mesh the active one, and queries go to
 * that mesh. A build that is refused returns false and stores nothing under the name.
 */
#include <cmath>
#include <limits>

#include "tests/engine/nav/nav_scene.hpp"

namespace {

using engine::vec3;
using test::nav_yard;

TEST_F(nav_yard, an_environment_is_built_once_and_reused_by_name) {
    // The fixture has already built the yard, so the count starts at 1.
    EXPECT_EQ(nav.build_count(), 1);
    EXPECT_TRUE(nav.build("yard", test::yard_geometry()));
    EXPECT_EQ(nav.build_count(), 1);  // cached: no second build

    engine::nav_geometry field;
    // The field lies around x 100, away from the yard, so one point query tells which of the two
    // meshes is active.
    field.add_ground({100, 0, 0}, {20, 20});
    EXPECT_TRUE(nav.build("field", field));
    EXPECT_EQ(nav.build_count(), 2);
    EXPECT_EQ(nav.active_key(), "field");
    EXPECT_TRUE(nav.on_mesh({100, 0, 0}, 0.1f));
    EXPECT_FALSE(nav.on_mesh({-15, 0, 0}, 0.1f));

    // Going back to a stored mesh costs no build, and the count stays at 2.
    EXPECT_TRUE(nav.use("yard"));
    EXPECT_TRUE(nav.on_mesh({-15, 0, 0}, 0.1f));
    EXPECT_EQ(nav.build_count(), 2);

    EXPECT_FALSE(nav.use("desert"));
    EXPECT_TRUE(engine::log_control::contains("no mesh was built for \"desert\""));
    // A failed switch leaves the active mesh as it was.
    EXPECT_EQ(nav.active_key(), "yard");
}

TEST(nav_build, geometry_without_walkable_ground_is_refused_and_not_cached) {
    engine::world w;
    auto& nav = w.add_service<engine::navigation>(w);
    engine::log_control::clear();
    engine::nav_geometry wall;  // vertical only: nothing to stand on
    wall.walkable.add_quad({0, 0, 0}, {0, 3, 0}, {10, 3, 0}, {10, 0, 0});
    // An empty geometry and one that has only a wall must be turned down alike.
    for (const auto& g : {engine::nav_geometry{}, wall}) {
        EXPECT_FALSE(nav.build("broken", g));
        EXPECT_FALSE(nav.has_mesh("broken"));
    }
    EXPECT_TRUE(engine::log_control::contains("the mesh of \"broken\" could not be built"));
    // With no active mesh the queries return an empty result or false, so callers can ask before
    // anything is built.
    EXPECT_FALSE(nav.has_active_mesh());
    EXPECT_FALSE(nav.sample_position({0, 0, 0}, 10));
    std::vector<vec3> corners;
    EXPECT_FALSE(nav.calculate_path({0, 0, 0}, {1, 0, 0}, corners));
}

// Recast cannot resolve cells this far out or this many: each is a reason logged, never a crash.
TEST(nav_build, geometry_out_of_range_is_refused_with_the_reason) {
    struct out_of_range {
        const char* what;
        vec3 centre;
        engine::vec2 size;
        float crate_top;
        const char* reason;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Each row breaks one limit, either the position of a point or the overall extent, and the
    // reason text tells the two apart.
    const out_of_range cases[] = {
        {"far out", {1e8f, 0, 0}, {40, 40}, 1, "a point lies out of range"},
        {"not a number", {std::nanf(""), 0, 0}, {40, 40}, 1, "a point lies out of range"},
        {"infinite crate", {0, 0, 0}, {40, 40}, inf, "a point lies out of range"},
        {"too wide", {0, 0, 0}, {9000, 40}, 1, "the geometry is too large"},
        {"too tall", {0, 0, 0}, {40, 40}, 5000, "the geometry is too large"},
    };
    for (const out_of_range& c : cases) {
        SCOPED_TRACE(c.what);
        engine::world w;
        auto& nav = w.add_service<engine::navigation>(w);
        engine::log_control::clear();
        engine::nav_geometry g;
        g.add_ground(c.centre, c.size);
        // The box is given by its centre and half sizes, so raising the centre by half the height
        // puts its base on the ground and its top at crate_top.
        g.add_box(c.centre + vec3{0, c.crate_top * 0.5f, 0}, {1, c.crate_top * 0.5f, 1});
        EXPECT_FALSE(nav.build("far", g));
        EXPECT_FALSE(nav.has_mesh("far"));
        EXPECT_TRUE(engine::log_control::contains(c.reason));
    }
}

struct sample_case {
    const char* what;
    vec3 point;
    float max_distance;
    bool found;
    vec3 expected;
};

// The height rows use the same reach of 2: a point 1.5 above the ground is found and one 3 above
// is not. From the crate's centre a reach of 1 ends inside it, while 4 gets to the free ground at
// 2.6.
TEST_F(nav_yard, sample_position_finds_the_nearest_point_within_the_distance) {
    const sample_case cases[] = {
        {"on the ground", {5, 0, 5}, 0.5f, true, {5, 0, 5}},
        {"above the ground", {5, 1.5f, 5}, 2, true, {5, 0, 5}},
        {"too far above", {5, 3, 5}, 2, false, {}},
        {"inside the crate", {0, 0, 0}, 1, false, {}},
        {"beside the crate, in reach", {0, 0, 0}, 4, true, {2.6f, 0, 0}},
        {"past the edge", {25, 0, 0}, 10, true, {19.5f, 0, 0}},
        {"far from everything", {100, 0, 100}, 10, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = nav.sample_position(c.point, c.max_distance);
        ASSERT_EQ(p.has_value(), c.found);
        // Both queries must agree on whether there is a point within the distance.
        EXPECT_EQ(nav.on_mesh(c.point, c.max_distance), c.found);
        if (!p) continue;
        // Within the voxel and outline tolerance of the expected spot; the crate and the edge are kept an agent radius away.
        EXPECT_NEAR(std::fabs(p->x), c.expected.x, 0.5f);
        EXPECT_NEAR(p->y, c.expected.y, 0.25f);
        // Compared by magnitude, as is x, because opposite sides of the crate are equally near to
        // its centre.
        EXPECT_NEAR(std::fabs(p->z), c.expected.z, 0.5f);
    }
}

TEST_F(nav_yard, a_path_goes_around_the_crate) {
    std::vector<vec3> corners;
    ASSERT_TRUE(nav.calculate_path({-10, 0, 0}, {10, 0, 0}, corners));
    // Start and goal alone would be a straight line through the crate, so there has to be at least
    // one bend.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(engine::distance(corners.front(), {-10, 0, 0}), 0.3f);
    EXPECT_LT(engine::distance(corners.back(), {10, 0, 0}), 0.3f);
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += engine::distance(corners[i - 1], corners[i]);
        // Corners can lie clear of the crate while the line between them cuts through it, so
        // points along each stretch are tested too.
        for (float t = 0; t <= 1; t += 0.05f)
            EXPECT_FALSE(test::inside_crate(engine::lerp(corners[i - 1], corners[i], t)));
    }
    // The bound is about 22.3, two legs of 10 by 6 less a metre of tolerance. The straight line
    // would measure only 20.
    EXPECT_GT(length, 2 * std::sqrt(10.0f * 10 + 6 * 6) - 1);
}

TEST(nav_build, an_unreachable_goal_gives_the_path_to_the_closest_reachable_point) {
    engine::world w;
    auto& nav = w.add_service<engine::navigation>(w);
    engine::nav_geometry two_fields;
    two_fields.add_ground({-10, 0, 0}, {10, 10});
    two_fields.add_ground({10, 0, 0}, {10, 10});  // a 10 m gap between them
    ASSERT_TRUE(nav.build("fields", two_fields));
    std::vector<vec3> corners;
    // The call returns false and still fills the corners, so a caller can walk as far as possible
    // while knowing that the goal is out of reach.
    EXPECT_FALSE(nav.calculate_path({-10, 0, 0}, {10, 0, 0}, corners));
    ASSERT_FALSE(corners.empty());
    // The left field ends at x -5, and the mesh stops about half a metre short of that edge.
    EXPECT_NEAR(corners.back().x, -5.5f, 0.4f);
}

struct footprint_case {
    const char* what;
    engine::quat rotation;
    bool corner_walkable;
};

// The box covers 7 to 13 on both axes, so the point at 12.9 lies in its corner. Turned by 45
// degrees its side is 3 from the centre in that direction while the point is about 4.1 away, which
// leaves it walkable.
TEST(nav_build, an_oriented_box_cuts_its_own_footprint) {
    const footprint_case cases[] = {
        {"axis-aligned", engine::quat::identity(), false},
        {"turned 45 degrees", engine::euler({0, 45, 0}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::world w;
        auto& nav = w.add_service<engine::navigation>(w);
        engine::nav_geometry g;
        g.add_ground({10, 0, 10}, {30, 30});
        g.add_box({10, 1, 10}, {3, 1, 3}, c.rotation);
        ASSERT_TRUE(nav.build("crate", g));
        // The centre is blocked for either rotation, which shows that the box was cut out at all.
        EXPECT_FALSE(nav.on_mesh({10, 0, 10}, 0.5f));
        EXPECT_EQ(nav.on_mesh({12.9f, 0, 12.9f}, 0.2f), c.corner_walkable);
    }
}

TEST(nav_build, a_walkable_box_is_a_platform) {
    engine::world w;
    auto& nav = w.add_service<engine::navigation>(w);
    engine::nav_geometry g;
    // Marked walkable, the box adds ground instead of cutting it away. Its top is at 0.5 + 0.5 =
    // 1, the height that the query from 1.5 has to find.
    g.add_box({0, 0.5f, 0}, {5, 0.5f, 5}, engine::nav_surface::walkable);
    ASSERT_TRUE(nav.build("platform", g));
    auto p = nav.sample_position({0, 1.5f, 0}, 1);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->y, 1, 0.25f);
}

}  // namespace
