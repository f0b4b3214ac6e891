// The interstitial scheduler's costs on a store file, as a player's phone has it: a request it
// refuses (a read of its state and a log line), a mission's result (three durable writes, at
// each mission's start and end) and a frame of play whose clock save falls due (every 10 s).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/ads_calling.hpp"

namespace {

namespace fs = std::filesystem;

struct scheduler_run {
    fs::path folder;
    engine::world w{1};
    game::ads_calling* scheduler = nullptr;
    scheduler_run() {
        engine::log_control::set_enabled(false);
        std::string pattern = (fs::temp_directory_path() / "sniper-ads-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
        engine::service_options o;
        o.data_dir = folder.string();
        engine::add_standard_services(w, std::move(o));
        scheduler = &w.create("ads_obj").add<game::ads_calling>();
    }
    ~scheduler_run() {
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
};

void a_refused_request(benchmark::State& state) {
    scheduler_run run;
    for (auto _ : state) run.scheduler->start_ad();  // no mission won yet
}
BENCHMARK(a_refused_request);

void a_missions_result_stored(benchmark::State& state) {
    scheduler_run run;
    bool won = false;
    for (auto _ : state) run.scheduler->mission_result(won = !won);
}
BENCHMARK(a_missions_result_stored);

// Ten seconds in one capped frame (a third of a second) apiece: every 30th frame saves the clock.
void thirty_frames_with_one_clock_save(benchmark::State& state) {
    scheduler_run run;
    for (auto _ : state)
        for (int i = 0; i < 30; ++i) run.w.step(1.0f / 3);
}
BENCHMARK(thirty_frames_with_one_clock_save);

}  // namespace
