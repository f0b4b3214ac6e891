// Placing a level (environment copy, colliders, navigation mesh from the cache) and building each
// environment's navigation mesh from nothing.
#include <benchmark/benchmark.h>

#include "content/scenes/environment_builder.hpp"
#include "content/scenes/scene_content.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/navigation.hpp"

namespace {

struct bench_world {
    engine::world w{3};
    bench_world() {
        engine::add_standard_services(w, {});
        content::register_scenes(w);
    }
};

void place_level(benchmark::State& state) {
    bench_world b;
    int level = static_cast<int>(state.range(0));
    b.w.destroy(*content::place_level(b.w, level));  // the mesh is cached from here on
    b.w.step(1.0f / 60);
    for (auto _ : state) {
        engine::object* env = content::place_level(b.w, level);
        benchmark::DoNotOptimize(env);
        state.PauseTiming();
        b.w.destroy(*env);
        b.w.step(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(place_level)->Arg(1)->Arg(57)->Unit(benchmark::kMillisecond);

// Every environment, so the slowest is in view (forest_camp has the most scenery, city_rooftops
// the widest ground).
void cold_navigation_build(benchmark::State& state) {
    bench_world b;
    auto* nav = b.w.service<engine::navigation>();
    const auto& env = content::scene_content().environments[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(env.name);
    for (auto _ : state) {
        nav->forget(env.name);
        benchmark::DoNotOptimize(content::build_navigation(b.w, env));
    }
}
BENCHMARK(cold_navigation_build)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
