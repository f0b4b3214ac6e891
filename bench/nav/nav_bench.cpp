// Navigation: one crowd update of a squad of 40 soldiers, and building the mesh of a large
// environment (200 m x 200 m, 100 crates) at the default 0.3 m cells.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/navigation.hpp"

namespace {

using engine::vec3;

// Crates of 1 m to 4 m a side, some turned, scattered by the engine's seeded generator.
engine::nav_geometry crate_field(float size, int crates, std::uint64_t seed) {
    engine::random rng(seed);
    engine::nav_geometry g;
    g.add_ground({0, 0, 0}, {size, size});
    float reach = size * 0.5f - 5;
    for (int i = 0; i < crates; ++i) {
        vec3 half{rng.range(0.5f, 2.0f), rng.range(0.5f, 1.5f), rng.range(0.5f, 2.0f)};
        vec3 at{rng.range(-reach, reach), half.y, rng.range(-reach, reach)};
        g.add_box(at, half, engine::euler({0, rng.range(0, 4) == 0 ? rng.range(0.0f, 90.0f) : 0.0f, 0}));
    }
    return g;
}

void build_large_environment(benchmark::State& state, engine::nav_partition partition) {
    engine::world w;
    auto& nav = w.add_service<engine::navigation>(w);
    engine::nav_geometry g = crate_field(200, 100, 11);
    engine::nav_build_settings settings;
    settings.partition = partition;
    for (auto _ : state) {
        if (!nav.build("range", g, settings)) state.SkipWithError("build failed");
        nav.forget("range");
    }
}

void BM_nav_build_200m_100_crates_watershed(benchmark::State& state) {
    build_large_environment(state, engine::nav_partition::watershed);
}
BENCHMARK(BM_nav_build_200m_100_crates_watershed)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_nav_build_200m_100_crates_monotone(benchmark::State& state) {
    build_large_environment(state, engine::nav_partition::monotone);
}
BENCHMARK(BM_nav_build_200m_100_crates_monotone)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_nav_build_cached(benchmark::State& state) {
    engine::world w;
    auto& nav = w.add_service<engine::navigation>(w);
    engine::nav_geometry g = crate_field(200, 100, 11);
    nav.build("range", g);
    for (auto _ : state) benchmark::DoNotOptimize(nav.build("range", g));
}
BENCHMARK(BM_nav_build_cached)->Repetitions(5)->ReportAggregatesOnly(true);

// 40 soldiers in two ranks on a 60 m field with 12 crates, sent to the far side and back.
void BM_nav_crowd_update_40_agents(benchmark::State& state) {
    engine::world w(3);
    auto& nav = w.add_service<engine::navigation>(w);
    nav.build("field", crate_field(60, 12, 5));
    std::vector<engine::nav_agent*> agents;
    for (int i = 0; i < 40; ++i) {
        auto& o = w.create("soldier_" + std::to_string(i));
        o.set_position({-24.0f + 2.4f * static_cast<float>(i % 20), 0, i < 20 ? -24.0f : 24.0f});
        auto& a = o.add<engine::nav_agent>();
        a.speed = 4;
        agents.push_back(&a);
    }
    auto send_across = [&](int round) {
        for (auto* a : agents) {
            vec3 p = a->owner().position();
            a->set_destination({-p.x, 0, (round % 2 == 0 ? 1.0f : -1.0f) * (p.z > 0 ? -24.0f : 24.0f)});
        }
    };
    send_across(0);
    w.step(1.0f / 60);  // sets the frame time the navigation pass uses
    int frame = 0;
    for (auto _ : state) {
        nav.advance();
        if (++frame % 900 == 0) send_across(frame / 900);
    }
}
BENCHMARK(BM_nav_crowd_update_40_agents)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
