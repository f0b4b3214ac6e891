// Timings of the content folder: the whole check (target: at most 2 s) and one level's data.
#include <benchmark/benchmark.h>

#include "content/content_check.hpp"
#include "content/content_dir.hpp"

static void whole_content_check(benchmark::State& state) {
    for (auto _ : state) {
        auto faults = content::content_check(content::default_content_dir());
        benchmark::DoNotOptimize(faults);
    }
}
BENCHMARK(whole_content_check)->Unit(benchmark::kMillisecond);

static void load_one_level(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> faults;
        auto data = content::load_level(content::default_content_dir(), static_cast<int>(state.range(0)), faults);
        benchmark::DoNotOptimize(data);
    }
}
// Level 1 (desert village) and level 13 (forest camp, the environment with the most shapes).
BENCHMARK(load_one_level)->Arg(1)->Arg(13)->Unit(benchmark::kMillisecond);
