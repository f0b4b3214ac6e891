// Plays headless autoplay missions and reports how much faster than real time they run, the
// frame times of the mission's logic (median and 99th percentile) and the peak memory of the
// process. Usage: mission_bench [LEVEL [RUNS [SEED]]]  (level 10, 5 runs, seed 1 by default)
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/mission/autoplay_mission.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"

namespace {

using bench::mission_run;

mission_run play(int level, std::uint64_t seed) {
    engine::world w(seed);
    engine::add_standard_services(w, {});
    content::register_scenes(w);
    return bench::play_mission(w, level);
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
