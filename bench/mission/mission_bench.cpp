// Plays headless autoplay missions and reports how much faster than real time they run, the
// frame times of the mission's logic (median and 99th percentile) and the peak memory of the
// process. Usage: mission_bench [LEVEL [RUNS [SEED]]]  (level 10, 5 runs, seed 1 by default)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/autoplay.hpp"
#include "app/mission_view.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "mission/GameManager.hpp"

namespace {

using clock_type = std::chrono::steady_clock;

struct mission_run {
    double game_seconds = 0, wall_seconds = 0;
    std::vector<double> frame_ms;
    std::string result;
};

mission_run play(int level, std::uint64_t seed) {
    engine::world w(seed);
    engine::add_standard_services(w, {});
    content::register_scenes(w);
    game::GameManager::level_no = level;
    w.scenes().load("1");
    w.step(1.0f / 60);
    app::autoplay player(w);
    app::mission_view view(w);
    mission_run r;
    int after_end = 0;
    auto start = clock_type::now();
    for (int frame = 0; frame < 60 * 60 * 10 && after_end < 75; ++frame) {
        auto t0 = clock_type::now();
        player.act();
        w.step(1.0f / 60);
        r.frame_ms.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - t0).count());
        if (view.ended()) ++after_end;
    }
    r.wall_seconds = std::chrono::duration<double>(clock_type::now() - start).count();
    r.game_seconds = w.time().time();
    r.result = view.result();
    return r;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
    int level = argc > 1 ? std::atoi(argv[1]) : 10;
    int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    engine::log_control::set_echo(false);
    std::vector<double> speeds, p50s, p99s;
    for (int i = 0; i < runs; ++i) {
        mission_run r = play(level, seed);
        double speed = r.game_seconds / r.wall_seconds;
        speeds.push_back(speed);
        p50s.push_back(percentile(r.frame_ms, 0.5));
        p99s.push_back(percentile(r.frame_ms, 0.99));
        std::printf("run %d: level %d %s, %.1f s of play in %.2f s: %.0fx real time, frame p50 %.3f ms, p99 %.3f ms\n", i + 1,
                    level, r.result.c_str(), r.game_seconds, r.wall_seconds, speed, p50s.back(), p99s.back());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("median: %.0fx real time, frame p50 %.3f ms, frame p99 %.3f ms; peak memory %.1f MB\n",
                percentile(speeds, 0.5), percentile(p50s, 0.5), percentile(p99s, 0.5), usage.ru_maxrss / 1024.0);
    return 0;
}
