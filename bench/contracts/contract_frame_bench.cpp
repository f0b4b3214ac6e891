// What a contract's own objects cost a frame: a frame of contract 4 in the harbour, its convoy
// driving with the soldiers' rockets flying at it and two civilians walking, beside a frame of
// campaign level 5 in the same harbour with as many soldiers, both twenty seconds under way and
// nobody shooting. The convoy is kept whole, so every measured frame has it on the road.
// Run with --benchmark_repetitions=5 for medians.
#include <benchmark/benchmark.h>

#include "content/scenes/scenes.hpp"
#include "contracts/convoy_controller.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "mission/GameManager.hpp"
#include "mission/vocabulary.hpp"

namespace {

constexpr float dt = 1.0f / 60;
constexpr int settle_frames = 60 * 20;
constexpr int measured_frames = 60 * 20;

struct mission {
    engine::world w{5};
    mission(int level, int contract) {
        engine::log_control::set_echo(false);
        engine::add_standard_services(w, {});
        content::register_scenes(w);
        game::GameManager::level_no = level;
        game::GameManager::contract_no = contract;
        w.scenes().load("1");
        frames(2);
        w.find("start_panel/start_btn")->get<engine::button>()->click();
        if (engine::object* convoy = w.find("convoy"))
            if (auto* c = convoy->get<game::convoy_controller>()) c->max_health = c->health = 1e9f;
        frames(settle_frames);
    }
    ~mission() { game::GameManager::contract_no = 0; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(dt);
    }
};

void frames_of(benchmark::State& state, int level, int contract) {
    mission m(level, contract);
    for (auto _ : state) m.w.step(dt);
    state.counters["soldiers"] = static_cast<double>(m.w.find_all_with_tag(game::tag::enemy_soldier).size());
    state.counters["civilians"] = static_cast<double>(m.w.find_all_with_tag(game::tag::civilian).size());
    state.counters["trucks"] = static_cast<double>(m.w.find_all_with_tag(game::tag::convoy).size());
}

void BM_campaign_frame_harbour(benchmark::State& state) { frames_of(state, 5, 0); }
void BM_contract_frame_harbour_convoy_civilians(benchmark::State& state) { frames_of(state, 5, 4); }

BENCHMARK(BM_campaign_frame_harbour)->Iterations(measured_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_contract_frame_harbour_convoy_civilians)->Iterations(measured_frames)->Unit(benchmark::kMicrosecond);

}  // namespace
