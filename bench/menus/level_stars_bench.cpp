// Stars: opening the level selection with every level's stars shown (30 buttons, each read from
// the store and re-labelled, then the canvas laid out), and a won level's stars written to the
// store's file (one durable write each, as at a mission's end).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/menus/main_menu_world.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/level_stars.hpp"

namespace {

void open_the_level_selection_with_stars(benchmark::State& state) {
    engine::world w(1);
    bench::open_main_menu(w, [](engine::progress_store& store) {
        store.set_int("levels_unlocked", 91);
        for (int level = 1; level <= 90; ++level) game::level_stars::record(store, level, level % 4);
    });
    auto* ui = w.service<engine::ui_system>();
    engine::object* levels = nullptr;  // hidden until a mission is chosen, so not found by name
    w.for_each_object([&](const engine::object& o) {
        if (o.name() == "level_selection_panel") levels = o.self().get();
    });
    if (!levels) {
        state.SkipWithError("no level selection panel");
        return;
    }
    for (auto _ : state) {
        levels->set_active(false);
        levels->set_active(true);  // the locks and the stars are read again
        ui->interface_pass();
        benchmark::DoNotOptimize(ui->draw_list());
    }
}
BENCHMARK(open_the_level_selection_with_stars)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void record_a_wins_stars_on_disk(benchmark::State& state) {
    engine::log_control::set_enabled(false);
    std::string folder = (std::filesystem::temp_directory_path() / "sniper-stars-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        engine::progress_store store;
        store.open(folder);
        int level = 1, stars = 1;
        for (auto _ : state) {
            game::level_stars::record(store, level, stars);  // always a raise: one write
            if (++level > 90) {
                level = 1;
                if (++stars > game::level_stars::most) {
                    state.PauseTiming();
                    stars = 1;
                    for (const char* key : {"stars_value1", "stars_value2", "stars_value3"}) store.set_text(key, "");
                    state.ResumeTiming();
                }
            }
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(record_a_wins_stars_on_disk)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
