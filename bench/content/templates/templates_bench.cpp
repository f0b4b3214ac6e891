// What a wave costs: copying a dozen soldiers and two vehicles from their templates (with the
// physics and animation services they join), then removing them again.

#include <benchmark/benchmark.h>

#include <vector>

#include "content/templates/template_names.hpp"
#include "content/templates/templates.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"

namespace {

namespace n = content::template_names;

void BM_instantiate_wave(benchmark::State& state) {
    engine::world w(3);
    w.add_service<engine::physics_world>(w);
    w.add_service<engine::animation_system>(w);
    content::register_templates(w);
    // The templates are looked up once, outside the timing. They are dereferenced unchecked below,
    // so all six names must have been registered by the call above.
    const engine::object* soldiers[] = {w.find_template(n::rifleman), w.find_template(n::patrol_rifleman),
                                        w.find_template(n::gunner), w.find_template(n::paratrooper)};
    const engine::object* vehicles[] = {w.find_template(n::helicopter), w.find_template(n::humvee)};
    std::vector<engine::handle> made;
    for (auto _ : state) {
        // The index modulo 4 takes each of the four kinds three times, set 3 units apart along x.
        for (int i = 0; i < 12; ++i)
            made.push_back(w.instantiate(*soldiers[i % 4], {float(i) * 3, 0, 100}, engine::quat{}).self());
        for (int i = 0; i < 2; ++i)
            made.push_back(w.instantiate(*vehicles[i], {float(i) * 10, 0, 150}, engine::quat{}).self());
        // Removal and the step after it are left out of the time, so the figure covers the 14
        // copies alone. Without the removal, the world would grow by 14 bodies with each
        // iteration.
        state.PauseTiming();
        for (auto h : made) w.destroy(h);
        made.clear();
        w.step(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_instantiate_wave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Each iteration registers into a new world, so building and destroying that world is part of the
// time.
void BM_register_all_templates(benchmark::State& state) {
    for (auto _ : state) {
        engine::world w(3);
        benchmark::DoNotOptimize(content::register_templates(w));
    }
}
BENCHMARK(BM_register_all_templates)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
