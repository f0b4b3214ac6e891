// Switching the language in the main menu: every caption of the scene (shown panels and hidden
// ones) takes its text in the other language, then the interface pass lays the canvas out again. Headless, so the time is
// the game's own work (the renderer's glyph baking is not in it).
#include <benchmark/benchmark.h>

#include <vector>

#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/ui_system.hpp"
#include "menus/language_changer.hpp"

namespace {

void switch_language_in_the_main_menu(benchmark::State& state) {
    engine::log_control::set_enabled(false);
    engine::world w(1);
    engine::add_standard_services(w, {});
    content::register_scenes(w);
    engine::store_of(w).set_int("first_time", 1);
    w.scenes().load("main_menu");
    for (int i = 0; i < 3; ++i) w.step(1.0f / 60);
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
