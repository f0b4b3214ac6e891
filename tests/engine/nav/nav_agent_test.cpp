/*
 * Walks agents across a yard with a crate in the middle and checks where they go, how they halt
 * and when they belong to the crowd. A test spawns an agent, sets its settings and destination,
 * lets time run, then measures the owner's position. Distances have tolerances because the mesh
 * only approximates the ground. The closing tests cover template copies, a service or mesh that
 * comes late, and a change of mesh under a walking agent.
 */
#include <cmath>
#include <vector>

#include "tests/engine/nav/nav_scene.hpp"

namespace {

using engine::vec3;
using test::nav_yard;

// Height is left out because the mesh surface may sit slightly off the ground.
float flat_distance(const vec3& a, const vec3& b) { return engine::distance(vec3{a.x, 0, a.z}, vec3{b.x, 0, b.z}); }

TEST_F(nav_yard, an_agent_walks_around_the_crate_and_rests_within_its_stopping_distance) {
    for (float stopping : {0.0f, 1.5f}) {
        SCOPED_TRACE(stopping);
        auto& agent = spawn({-10, 0, 0});
        agent.stopping_distance = stopping;
        ASSERT_TRUE(agent.set_destination({10, 0, 0}));
        // The path is worked out in later steps. Until then the remaining distance is infinite, so
        // a check for a small distance cannot take a fresh order for an arrival.
        EXPECT_TRUE(agent.path_pending());
        EXPECT_TRUE(std::isinf(agent.remaining_distance()));

        float last_remaining = 1e9f;
        for (int frame = 0; frame < 60 * 15; ++frame) {
            w.step(dt);
            vec3 p = agent.owner().position();
            ASSERT_FALSE(test::inside_crate(p)) << "frame " << frame;
            // Compared every 30 frames and only while the agent is really moving, since at rest
            // the remaining distance stops falling and a strict comparison would fail.
            if (frame % 30 == 29 && engine::length(agent.velocity()) > 0.5f) {
                EXPECT_LT(agent.remaining_distance(), last_remaining);
                last_remaining = agent.remaining_distance();
            }
        }
        vec3 end = agent.owner().position();
        EXPECT_TRUE(agent.has_path());  // arriving keeps the path until it is cleared
        // With a stopping distance of 1.5 the agent must rest between 1.2 and 1.6 from the goal,
        // so stopping too early fails as well as running on.
        EXPECT_LE(flat_distance(end, {10, 0, 0}), stopping + 0.1f);
        EXPECT_GE(flat_distance(end, {10, 0, 0}), stopping - 0.3f);
        EXPECT_NEAR(agent.remaining_distance(), stopping, 0.3f);
        EXPECT_LT(engine::length(agent.velocity()), 0.05f);
        // The agent is removed before the second pass so that it cannot stand in the way at the
        // goal.
        w.destroy(agent.owner());
        w.step(dt);
    }
}

TEST_F(nav_yard, a_stopped_agent_keeps_its_path_and_goes_on_when_resumed) {
    auto& agent = spawn({-10, 0, -10});
    agent.set_destination({10, 0, -10});
    run(1);
    agent.stop();
    run(1);  // braking
    vec3 held = agent.owner().position();
    // Measured after the braking second, so that the coasting distance does not count as movement.
    run(1);
    EXPECT_LT(engine::distance(agent.owner().position(), held), 0.01f);
    EXPECT_TRUE(agent.has_path());
    EXPECT_GT(agent.remaining_distance(), 5);

    agent.resume();
    run(10);
    EXPECT_LT(flat_distance(agent.owner().position(), {10, 0, -10}), 0.2f);
}

TEST_F(nav_yard, clearing_the_path_or_zeroing_the_velocity_halts_the_agent) {
    auto& agent = spawn({-10, 0, -10});
    agent.set_destination({10, 0, -10});
    run(2);
    // Here the position is taken at once, without a second for braking, because the velocity is
    // already zero.
    agent.set_velocity({});
    agent.stop();
    vec3 held = agent.owner().position();
    run(1);
    EXPECT_LT(engine::distance(agent.owner().position(), held), 0.01f);  // no drift once the velocity is zero

    // Resuming first makes sure that the agent stands still for lack of a path and not because it
    // is still stopped.
    agent.resume();
    agent.reset_path();
    EXPECT_FALSE(agent.has_path());
    EXPECT_EQ(agent.remaining_distance(), 0);
    run(2);
    held = agent.owner().position();
    run(1);
    EXPECT_LT(engine::distance(agent.owner().position(), held), 0.01f);
}

TEST_F(nav_yard, a_destination_off_the_mesh_goes_to_the_nearest_point_on_it) {
    struct off_mesh { const char* what; vec3 asked; vec3 expected; };
    // The expected points keep clear of the yard's edge and the crate, as the mesh leaves an agent
    // radius free around both. The point in the crate lies off centre, so the side at negative x
    // is the nearest.
    const off_mesh cases[] = {
        {"past the edge", {10, 0, 23}, {10, 0, 19.5f}},
        {"above the ground", {-10, 3, 10}, {-10, 0, 10}},
        {"inside the crate", {-0.5f, 0, 0}, {-2.6f, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& agent = spawn({-15, 0, 15});
        ASSERT_TRUE(agent.set_destination(c.asked));
        // The destination read back is the point on the mesh, not the one asked for, and the
        // arrival below is measured against it.
        EXPECT_LT(engine::distance(agent.destination(), c.expected), 0.6f);
        run(12);
        EXPECT_LT(engine::distance(agent.owner().position(), agent.destination()), 0.2f);
        w.destroy(agent.owner());
        w.step(dt);
    }
}

// A refused destination leaves the agent without a path, and it stays where it is.
TEST_F(nav_yard, a_destination_far_from_the_mesh_is_refused_with_a_log_line) {
    auto& agent = spawn({-10, 0, 0});
    EXPECT_FALSE(agent.set_destination({100, 0, 100}));
    EXPECT_TRUE(engine::log_control::contains("destination (100.00, 0.00, 100.00) is not near the navigation mesh"));
    EXPECT_FALSE(agent.has_path());
    run(1);
    EXPECT_LT(engine::distance(agent.owner().position(), {-10, 0, 0}), 0.01f);
}

TEST_F(nav_yard, agents_freeze_while_the_time_scale_is_zero) {
    auto& agent = spawn({-10, 0, -10});
    agent.set_destination({10, 0, -10});
    run(1);
    w.time().set_time_scale(0);
    vec3 held = agent.owner().position();
    run(2);
    // Compared exactly, since at scale zero the agent must not creep at all. The later check shows
    // that the destination outlasted the pause.
    EXPECT_EQ(agent.owner().position(), held);
    w.time().set_time_scale(1);
    run(1);
    EXPECT_GT(engine::distance(agent.owner().position(), held), 1);
}

TEST_F(nav_yard, the_agent_turns_towards_its_motion_at_its_angular_speed) {
    auto& agent = spawn({-10, 0, -10});
    agent.owner().set_rotation(engine::euler({0, -90, 0}));  // facing -x, away from the goal
    agent.angular_speed = 90;
    agent.set_destination({10, 0, -10});
    engine::quat before = agent.owner().rotation();
    run(0.5f);
    // At 90 degrees per second half a second allows 45 degrees, with 1 degree to spare.
    EXPECT_LE(engine::angle_between(before, agent.owner().rotation()), 90 * 0.5f + 1);
    // The half turn needs two seconds in all, so three more are plenty. A dot product above 0.95
    // means within about 18 degrees of the direction of travel.
    run(3);
    EXPECT_GT(engine::dot(agent.owner().forward(), vec3::right()), 0.95f);
}

// The object and the simulated agent come apart: the owner keeps its place while next_position()
// runs ahead, from x -10 to beyond -6 in two seconds.
TEST_F(nav_yard, without_position_updates_the_object_stays_and_the_agent_moves_on) {
    auto& agent = spawn({-10, 0, -10});
    agent.update_position = false;
    agent.set_destination({10, 0, -10});
    run(2);
    EXPECT_LT(engine::distance(agent.owner().position(), {-10, 0, -10}), 0.01f);
    EXPECT_GT(agent.next_position().x, -6);
}

TEST_F(nav_yard, warp_moves_the_agent_onto_the_mesh_and_clears_its_path) {
    auto& agent = spawn({-10, 0, -10});
    agent.set_destination({10, 0, -10});
    run(0.5f);
    // The target hangs 2 above the ground and is brought down onto the mesh. A target far from the
    // mesh is refused and logged.
    ASSERT_TRUE(agent.warp({15, 2, 15}));
    EXPECT_FALSE(agent.has_path());
    EXPECT_LT(engine::distance(agent.owner().position(), {15, 0, 15}), 0.3f);
    EXPECT_FALSE(agent.warp({200, 0, 0}));
    EXPECT_TRUE(engine::log_control::contains("is not near the navigation mesh"));
}

TEST_F(nav_yard, joining_and_leaving_the_crowd_follows_enable_disable_and_removal) {
    auto& agent = spawn({-10, 0.6f, 5});  // placed onto the ground below
    EXPECT_TRUE(agent.is_on_nav_mesh());
    EXPECT_NEAR(agent.owner().position().y, 0, 0.25f);
    agent.set_destination({10, 0, 5});
    run(0.5f);

    agent.set_enabled(false);
    EXPECT_FALSE(agent.is_on_nav_mesh());
    // Outside the crowd there is nothing to steer, so the order is refused until the agent is
    // enabled again.
    EXPECT_FALSE(agent.set_destination({10, 0, 5}));
    vec3 held = agent.owner().position();
    run(1);
    EXPECT_EQ(agent.owner().position(), held);

    agent.set_enabled(true);
    EXPECT_TRUE(agent.is_on_nav_mesh());
    EXPECT_FALSE(agent.has_path());  // the old walk ended with the disable
    EXPECT_TRUE(agent.set_destination({10, 0, 5}));
    run(0.2f);
    w.destroy(agent.owner());
    run(0.2f);  // the crowd goes on without it

    // Agents join after others have left, which checks that leaving and removal did not upset the
    // crowd.
    std::vector<engine::nav_agent*> many;
    for (int i = 0; i < 8; ++i) many.push_back(&spawn({-15, 0, -15 + 3.0f * i}));
    for (auto* a : many) EXPECT_TRUE(a->is_on_nav_mesh());
}

TEST_F(nav_yard, a_copied_template_agent_joins_the_crowd_with_its_settings) {
    auto& original = w.create_template("soldier_template");
    auto& settings = original.add<engine::nav_agent>();
    settings.speed = 6;
    settings.stopping_distance = 1;
    // The template itself stays out of the crowd; only the instantiated copy joins.
    EXPECT_FALSE(settings.is_on_nav_mesh());

    auto& copy = w.instantiate(original, {-10, 0, 10}, engine::quat::identity());
    auto* agent = copy.get<engine::nav_agent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->is_on_nav_mesh());
    EXPECT_EQ(agent->speed, 6);
    ASSERT_TRUE(agent->set_destination({10, 0, 10}));
    run(1);
    // The speed has to lie between 4 and the copied setting of 6, which shows that the setting
    // reaches the simulation and not just the field.
    EXPECT_GT(engine::length(agent->velocity()), 4);
    EXPECT_LE(engine::length(agent->velocity()), 6.01f);
}

// Checks two stages of a missing setup, first a world without the service, then a service without
// a mesh. In both the agent can be added and stepped, and its calls report failure.
TEST(nav_agent_setup, a_missing_service_or_mesh_is_a_log_line) {
    engine::log_control::clear();
    {
        engine::world w;
        auto& o = w.create("lonely");
        auto& agent = o.add<engine::nav_agent>();
        EXPECT_TRUE(engine::log_control::contains("nav_agent on \"lonely\": no navigation service"));
        EXPECT_FALSE(agent.set_destination({1, 0, 1}));
        EXPECT_EQ(agent.remaining_distance(), 0);
        w.step(1.0f / 60);
    }
    engine::world w;
    auto& nav = w.add_service<engine::navigation>(w);
    auto& o = w.create("early");
    auto& agent = o.add<engine::nav_agent>();
    EXPECT_TRUE(engine::log_control::contains("nav_agent on \"early\": no navigation mesh yet"));
    EXPECT_FALSE(agent.set_destination({1, 0, 1}));
    // A step without a mesh has to pass without harm, and the agent must still be waiting when the
    // mesh arrives.
    w.step(1.0f / 60);

    ASSERT_TRUE(nav.build("yard", test::yard_geometry()));  // waiting agents join the new mesh
    EXPECT_TRUE(agent.is_on_nav_mesh());
    EXPECT_TRUE(agent.set_destination({5, 0, 15}));
}

TEST_F(nav_yard, switching_environments_moves_the_agents_to_the_new_mesh) {
    engine::nav_geometry street;
    street.add_ground({0, 0, 0}, {60, 4});  // a long narrow street over the yard
    auto& agent = spawn({-10, 0, 0});
    // This goal is on the yard but off the street, which reaches only from z -2 to 2. The agent's
    // own position lies on both.
    agent.set_destination({-10, 0, 4});
    ASSERT_TRUE(nav.build("street", street));
    EXPECT_TRUE(agent.is_on_nav_mesh());
    EXPECT_LT(std::fabs(agent.destination().z), 2);  // the old goal, brought onto the street
    run(5);
    EXPECT_LT(engine::distance(agent.owner().position(), agent.destination()), 0.2f);
}

}  // namespace
