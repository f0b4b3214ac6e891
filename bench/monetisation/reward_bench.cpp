// A reward round trip on the desktop host, headless (answered at the next frame), against the
// plain frames of the same menu: the offer, the dialog's yes, the host call, the answer and the
// grant ride on two frames, which should cost what two plain frames cost.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/desktop_host.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "menus/main_menu_1.hpp"
#include "monetisation/AdEmpty.hpp"
#include "monetisation/nec_selection.hpp"

namespace {

struct menu_run {
    engine::world w{1};
    game::nec_selection* packs = nullptr;
    menu_run() {
        engine::log_control::set_enabled(false);
        engine::service_options o;
        o.host = std::make_unique<app::desktop_host>(w, false);
        engine::add_standard_services(w, std::move(o));
        content::register_scenes(w);
        engine::store_of(w).set_int("first_time", 1);
        w.scenes().load("main_menu");
        for (int i = 0; i < 3; ++i) w.step(1.0f / 60);  // the host has said it shows videos
        packs = w.find_of_type<game::main_menu_1>()->nec_panel->get<game::nec_selection>();
    }
};

void two_plain_menu_frames(benchmark::State& state) {
    menu_run run;
    for (auto _ : state) {
        run.w.step(1.0f / 60);
        run.w.step(1.0f / 60);
    }
}
BENCHMARK(two_plain_menu_frames);

void two_menu_frames_around_a_reward_round_trip(benchmark::State& state) {
    menu_run run;
    for (auto _ : state) {
        run.packs->buy_coins_pack_one();
        game::AdEmpty::Instance->Btn_Yes();
        run.w.step(1.0f / 60);  // the host answers
        run.w.step(1.0f / 60);  // the answer is delivered and the coins paid
    }
    if (engine::store_of(run.w).get_int("total_coins") < 5000) state.SkipWithError("no reward was paid");
}
BENCHMARK(two_menu_frames_around_a_reward_round_trip);

}  // namespace
