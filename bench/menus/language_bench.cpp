// Switching the language in the main menu: every caption of the scene (shown panels and hidden
// ones) takes its text in the other language, then the interface pass lays the canvas out again. Headless, so the time is
// the game's own work (the renderer's glyph baking is not in it).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/menus/main_menu_world.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_system.hpp"
#include "menus/language_changer.hpp"

namespace {

void switch_language_in_the_main_menu(benchmark::State& state) {
    engine::world w(1);
    bench::open_main_menu(w);
    // Every caption of the scene, on the shown panels and the hidden ones.
    std::vector<game::language_changer*> captions;
    w.for_each_object([&](const engine::object& o) {
        if (engine::object* live = o.self().get())
            if (auto* c = live->get<game::language_changer>()) captions.push_back(c);
    });
    auto* ui = w.service<engine::ui_system>();
    int language = 0;
    for (auto _ : state) {
        game::language_changer::language_number = language;
        for (game::language_changer* c : captions) c->change_runtime();
        ui->interface_pass();
        language = 1 - language;
        benchmark::DoNotOptimize(ui->draw_list());
    }
    state.counters["captions"] = static_cast<double>(captions.size());
}
BENCHMARK(switch_language_in_the_main_menu)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
