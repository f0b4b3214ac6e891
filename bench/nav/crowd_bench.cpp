// The engine's crowd against plain Detour on the same agents: riflemen on the busiest level's
// ground (level 90), set off from its spawn points to its firing positions, 10 s of frames per
// iteration. The engine side is a world frame with its agents; the plain side is dtCrowd::update
// with the same crowd, avoidance and agent settings.
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include <string>
#include <vector>

#include "content/content_check.hpp"
#include "content/content_dir.hpp"
#include "content/scenes/environment_builder.hpp"
#include "content/templates/templates.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_mesh_builder.hpp"
#include "engine/nav/navigation.hpp"

namespace {

using engine::vec3;
// Both crowds advance by this fixed step, so the work per iteration does not depend on the
// machine's speed.
constexpr float frame = 1.0f / 60;
constexpr int frames_per_run = 600;

// Read by both benchmarks, so the two crowds walk the same ground. Neither list may be empty,
// because agents pick their points by a remainder of the list's size.
struct squad_ground {
    engine::nav_geometry geometry;
    engine::nav_build_settings settings;
    std::vector<vec3> starts, goals;  // placed as the level places its environment
};

// The level is loaded on the first call and kept for the rest of the process, so references into
// it stay valid.
const squad_ground& level_90() {
    static const squad_ground g = [] {
        squad_ground s;
        std::vector<std::string> faults;
        content::level_data d = content::load_level(content::default_content_dir(), 90, faults);
        const content::placement& at = d.level.env_placement;
        engine::quat turn = content::placement_rotation(at);
        s.geometry = content::navigation_geometry(d.environment, at);
        s.settings = content::navigation_settings();
        // Points are turned first and then moved, by the same placement the geometry is given, so
        // they land on the ground the mesh is built from.
        for (const vec3& p : d.environment.array_enemy_pos) s.starts.push_back(at.position + turn * p);
        for (const auto& f : d.environment.firing_positions) s.goals.push_back(at.position + turn * f.position);
        return s;
    }();
    return g;
}

// Agents beyond the number of spawn points reuse them, shifted by 0.8 per lap: five laps along x,
// then a step along z. With 10 points, agent 57 takes point 7 on lap 5, which gives x + 0 and z +
// 0.8.
vec3 start_of(const squad_ground& g, int i) {
    const vec3& p = g.starts[static_cast<std::size_t>(i) % g.starts.size()];
    return p + vec3{static_cast<float>(i / static_cast<int>(g.starts.size()) % 5) * 0.8f, 0,
                    static_cast<float>(i / static_cast<int>(g.starts.size()) / 5) * 0.8f};
}
const vec3& goal_of(const squad_ground& g, int i) { return g.goals[static_cast<std::size_t>(i) % g.goals.size()]; }

// The agent of the riflemen's template, running as after his first stay in cover.
const engine::nav_agent& rifleman_agent() {
    // Static because the pointer below refers to a component inside this world.
    static engine::world templates(1);
    static const engine::nav_agent* agent = [] {
        auto* a = content::build_rifleman(templates.create_template("rifleman")).get<engine::nav_agent>();
        a->speed = 4;
        return a;
    }();
    return *agent;
}

void BM_engine_crowd(benchmark::State& state) {
    const engine::nav_agent& rifleman = rifleman_agent();  // its world is made before the benchmark's
    const squad_ground& g = level_90();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Building the world, the mesh and the agents is kept off the clock.
        state.PauseTiming();
        engine::world w(1);
        auto& nav = w.add_service<engine::navigation>(w);
        nav.build("level_90", g.geometry, g.settings);
        std::vector<engine::nav_agent*> agents;
        for (int i = 0; i < n; ++i) {
            auto& o = w.create("rifleman_" + std::to_string(i));
            o.set_position(start_of(g, i));
            agents.push_back(&o.add<engine::nav_agent>(rifleman));
        }
        for (int i = 0; i < n; ++i) agents[static_cast<std::size_t>(i)]->set_destination(goal_of(g, i));
        state.ResumeTiming();
        for (int f = 0; f < frames_per_run; ++f) w.step(frame);
    }
    // The rate multiplies by the iterations and divides by the measured time: 10 iterations in 5 s
    // show as 1200 frames per second.
    state.counters["frames"] = benchmark::Counter(frames_per_run, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_engine_crowd)->Arg(13)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_plain_detour_crowd(benchmark::State& state) {
    const engine::nav_agent& a = rifleman_agent();
    const squad_ground& g = level_90();
    const int n = static_cast<int>(state.range(0));
    std::string error;
    // Built once and shared by every iteration's crowd, so it has to outlive them all.
    engine::nav_detail::nav_mesh_ptr mesh = engine::nav_detail::build_nav_mesh(g.geometry, g.settings, error);
    if (!mesh) {
        state.SkipWithError(error.c_str());
        return;
    }
    dtQueryFilter filter;
    // Half the size of the search box on each axis when a point is snapped to the mesh.
    const float extent[3] = {5, 5, 5};
    for (auto _ : state) {
        state.PauseTiming();
        dtCrowd* crowd = dtAllocCrowd();
        crowd->init(engine::navigation::default_max_agents, engine::navigation::max_agent_radius, mesh.get());
        // The stored settings are read-only, so a copy is changed and written back to slot 0.
        // Agents use that slot because their zeroed parameters leave the avoidance type at 0.
        dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
        avoid.velBias = 0.5f;
        avoid.adaptiveDivs = 5;
        avoid.adaptiveRings = 2;
        avoid.adaptiveDepth = 2;
        crowd->setObstacleAvoidanceParams(0, &avoid);
        const dtNavMeshQuery* query = crowd->getNavMeshQuery();
        for (int i = 0; i < n; ++i) {
            dtCrowdAgentParams p{};
            p.radius = a.radius;
            p.height = a.height;
            p.maxAcceleration = a.acceleration;
            p.maxSpeed = a.speed;
            // Both ranges grow with the agent: a radius of 0.5 gives 6 here and 15 for the path
            // optimisation.
            p.collisionQueryRange = p.radius * 12;
            p.pathOptimizationRange = p.radius * 30;
            p.separationWeight = 2;
            p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                            DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
            vec3 start = start_of(g, i), goal = goal_of(g, i), near_start{}, near_goal{};
            dtPolyRef start_ref = 0, goal_ref = 0;
            query->findNearestPoly(&start.x, extent, &filter, &start_ref, &near_start.x);
            query->findNearestPoly(&goal.x, extent, &filter, &goal_ref, &near_goal.x);
            int slot = crowd->addAgent(&near_start.x, &p);
            // A full crowd returns -1 and a goal with no polygon nearby leaves a zero reference;
            // neither may be given a target.
            if (slot >= 0 && goal_ref) crowd->requestMoveTarget(slot, goal_ref, &near_goal.x);
        }
        state.ResumeTiming();
        for (int f = 0; f < frames_per_run; ++f) crowd->update(frame, nullptr);
        // Freeing the crowd is not timed, and the clock is started again because the next
        // iteration begins by pausing it.
        state.PauseTiming();
        dtFreeCrowd(crowd);
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames_per_run, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_plain_detour_crowd)->Arg(13)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
