/*
 * Holds the environment data against what the builder makes of it, all in the fixture's world.
 * Ground points are sampled on the navigation mesh built for their environment, levels are placed
 * and torn down one after another, and a copy of one environment's template is compared with the
 * lists it came from. Most expected values are read from the same scene content, so edited data is
 * followed without changes here, apart from a few fixed counts and the name "harbour".
 */
#include <string>
#include <vector>

#include "tests/content/scenes/scene_fixture.hpp"

#include "content/level_table.hpp"
#include "content/scenes/environment_builder.hpp"
#include "content/scenes/scene_content.hpp"
#include "engine/nav/navigation.hpp"
#include "mission/array_start_pos.hpp"

namespace {

// Soldiers' and humvees' points may sit this far (under a stride) from the mesh, which keeps a
// cell's width clear of the scenery they stand beside.
constexpr float mesh_tolerance = 0.9f;

// Joins the lists without removing duplicates, so a point present in two of them is sampled, and
// counted when off the mesh, twice.
std::vector<engine::vec3> ground_points(const content::environment_data& env) {
    std::vector<engine::vec3> out = env.wandering_positions;
    for (const auto& f : env.firing_positions) out.push_back(f.position);
    out.insert(out.end(), env.humvee_spawn_pos.begin(), env.humvee_spawn_pos.end());
    out.insert(out.end(), env.humvee_end_pos.begin(), env.humvee_end_pos.end());
    out.insert(out.end(), env.array_enemy_pos.begin(), env.array_enemy_pos.end());
    return out;
}

}  // namespace

using environments = scene_world;

TEST_F(environments, every_soldier_and_humvee_point_lies_on_its_navigation_mesh) {
    auto* nav = w->service<engine::navigation>();
    ASSERT_NE(nav, nullptr);
    const auto& c = content::scene_content();
    ASSERT_EQ(c.environments.size(), 8u);
    for (const auto& env : c.environments) {
        ASSERT_TRUE(content::build_navigation(*w, env)) << env.name;
        EXPECT_EQ(nav->active_key(), env.name);
        int off = 0;
        for (const auto& p : ground_points(env)) {
            auto on = nav->sample_position(p, mesh_tolerance);
            // The distance is measured in three dimensions, so height counts too: a point 1.0
            // straight above its nearest mesh point fails against 0.9. The empty result is tested
            // first because the second half dereferences it.
            if (!on || engine::length(*on - p) > mesh_tolerance) {
                ++off;
                ADD_FAILURE() << env.name << ": point (" << p.x << ", " << p.y << ", " << p.z << ") is off the mesh";
            }
        }
        EXPECT_EQ(off, 0) << env.name;
    }
    // The last environment's mesh is active by now, so asking for the first is a real switch back.
    int built = nav->build_count();
    EXPECT_TRUE(content::build_navigation(*w, c.environments.front()));
    EXPECT_EQ(nav->build_count(), built);  // the second time comes from the cache
}

TEST_F(environments, every_level_can_be_placed_with_its_own_values) {
    const auto& c = content::scene_content();
    for (int level = 1; level <= content::level_count; ++level) {
        engine::object* env = content::place_level(*w, level);
        ASSERT_NE(env, nullptr) << level;
        const auto* entry = c.levels.find(level);
        auto* data = env->get<game::array_start_pos>();
        ASSERT_NE(data, nullptr) << level;
        EXPECT_EQ(data->level_elements, entry->level_elements) << level;
        EXPECT_EQ(data->array_enemy_pos.size(), c.environment(entry->environment)->array_enemy_pos.size()) << level;
        ASSERT_TRUE(data->player_start_pos) << level;
        EXPECT_TRUE(data->player_start_pos->is_descendant_of(*env)) << level;
        EXPECT_TRUE(env->compare_tag("env"));
        // The loop shares one world, so this environment goes, with a frame run, before the next
        // is placed.
        w->destroy(*env);
        frames(1);
    }
    EXPECT_EQ(content::place_level(*w, 0), nullptr);
}

TEST_F(environments, the_environment_carries_the_tagged_point_lists_and_cover_kinds) {
    const auto& env = *content::scene_content().environment("harbour");
    engine::object& t = content::environment_template(*w, env);
    engine::object& copy = w->instantiate(t);
    EXPECT_EQ(copy.find_child("dest_wand")->children().size(), env.wandering_positions.size());
    const auto& firing = copy.find_child("dest_pos")->children();
    // Stops the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(firing.size(), env.firing_positions.size());
    for (std::size_t i = 0; i < firing.size(); ++i)
        EXPECT_EQ(firing[i]->find_child("pillar_new_destination") != nullptr, env.firing_positions[i].is_pillar()) << i;
    EXPECT_EQ(copy.find_child("bird_moving_container")->children().size(), env.birds.way_points.size());
    EXPECT_EQ(copy.find_child("barrels")->children().size(), env.barrels.size());
    // Searches the whole world, not just the copy.
    EXPECT_EQ(w->find_all_with_tag("humvee_spawn_pos").size(), 1u);
}
