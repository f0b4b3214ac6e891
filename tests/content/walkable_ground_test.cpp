// What hides what in an environment's own geometry: the content check's lines of sight.

#include <gtest/gtest.h>

#include "content/walkable_ground.hpp"

namespace content {
namespace {

using engine::vec3;

static_shape shape(const char* name, shape_kind kind, vec3 size, vec3 position, vec3 rotation = {}, int layer = 0) {
    static_shape s;
    s.name = name;
    s.kind = kind;
    s.size = size;
    s.position = position;
    s.rotation = rotation;
    s.layer = layer;
    return s;
}

// The back wall comes first in the file: a line through both walls names it, as the check
// always has (the file's order, not the nearer wall). A far shape spreads the shapes over
// some hundreds of metres, so lines cross many cells of the lookup between them.
environment_data yard() {
    environment_data env;
    env.geometry = {
        shape("back_wall", shape_kind::box, {10, 4, 1}, {0, 2, 30}),
        shape("wall", shape_kind::box, {10, 4, 1}, {0, 2, 20}),
        shape("hedge", shape_kind::box, {10, 2, 1}, {0, 1, 10}, {}, 8),
        shape("pond", shape_kind::box, {10, 1, 10}, {20, 0, 10}, {}, 4),
        shape("tower", shape_kind::cylinder, {4, 10, 4}, {40, 5, 0}),
        shape("slanted", shape_kind::box, {10, 4, 1}, {-40, 2, 0}, {0, 45, 0}),
        shape("far_shed", shape_kind::box, {4, 4, 4}, {300, 2, 300}),
    };
    return env;
}

TEST(walkable_ground, sight_blocker_names_the_first_solid_shape_a_line_passes_through) {
    const environment_data env = yard();
    const walkable_ground ground(env);
    struct sight_case {
        const char* what;
        vec3 from, to;
        const char* blocker;  // null: nothing hides the end from the start
    } cases[] = {
        {"through both walls", {0, 1.5f, 0}, {0, 1.5f, 40}, "back_wall"},
        {"the same line the other way", {0, 1.5f, 40}, {0, 1.5f, 0}, "back_wall"},
        {"through the hedge only (the rifle's ray passes foliage)", {0, 1, 0}, {0, 1, 15}, nullptr},
        {"across the pond (water hides nothing)", {20, 0.2f, -10}, {20, 0.2f, 30}, nullptr},
        {"beside the walls", {10, 1.5f, 0}, {10, 1.5f, 40}, nullptr},
        {"over the walls", {0, 5, 0}, {0, 5, 40}, nullptr},
        {"from far outside every shape, through the tower", {-500, 5, 0}, {500, 5, 0}, "tower"},
        {"up inside the tower", {40, 1, 0}, {40, 9, 0}, "tower"},
        {"a point inside the tower", {40, 5, 0}, {40, 5, 0}, "tower"},
        {"through the turned box", {-40, 1, -10}, {-40, 1, 10}, "slanted"},
        {"past the turned box", {-47, 1, -10}, {-47, 1, 10}, nullptr},
        {"a long diagonal to the far shed", {0, 2, 0}, {300, 2, 300}, "far_shed"},
        {"a long diagonal ending short of it", {0, 2, 0}, {290, 2, 290}, nullptr},
    };
    for (const sight_case& c : cases) {
        const static_shape* found = ground.sight_blocker(c.from, c.to);
        EXPECT_EQ(found ? found->name : "nothing", c.blocker ? c.blocker : "nothing") << c.what;
    }
}

TEST(walkable_ground, sight_blocker_without_solid_shapes_finds_nothing) {
    environment_data env;
    env.geometry = {shape("net", shape_kind::box, {10, 4, 1}, {0, 2, 5}, {}, 8)};
    const walkable_ground ground(env);
    EXPECT_EQ(ground.sight_blocker({0, 1, 0}, {0, 1, 10}), nullptr);
    EXPECT_EQ(walkable_ground(environment_data{}).sight_blocker({0, 1, 0}, {0, 1, 10}), nullptr);
}

}  // namespace
}  // namespace content
