// A long session in one process: missions played one after another by the built-in player in
// one world, the mission scene reloaded for each as the game's "next level" does, cycling
// through all 90 levels. Reports the process's resident memory and the heap in use after the
// first mission, after the warm-up (every environment's navigation and every template built
// once), after each later pass through the levels and at the end, with the growth from the
// warm-up to the last pass (the same level's scene loaded at both). Goal: flat within 1 MB.
// Usage: soak_bench [MISSIONS [WARM_UP [SEED]]]   (1000 missions, 90 of warm-up, seed 1)
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "bench/mission/autoplay_mission.hpp"
#include "content/level_table.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"

namespace {

struct memory_use {
    double resident_mb = 0;
    double heap_mb = 0;  // bytes handed out by malloc and not yet freed
};

// Freed memory is handed back first, so both figures count what is still held.
memory_use measure() {
    malloc_trim(0);
    memory_use m;
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    m.resident_mb = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    m.heap_mb = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
    return m;
}

void report(const char* when, int missions, const memory_use& m) {
    std::printf("%-14s after %4d missions: resident %7.2f MB, heap in use %7.2f MB\n", when, missions, m.resident_mb,
                m.heap_mb);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int missions = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int warm_up = argc > 2 ? std::atoi(argv[2]) : content::level_count;
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    engine::log_control::set_echo(false);
    engine::world w(seed);
    engine::add_standard_services(w, {});
    content::register_scenes(w);

    std::map<std::string, int> results;
    memory_use first, warm, last_pass;
    int last_pass_at = 0;
    double wall = 0;
    for (int i = 1; i <= missions; ++i) {
        const bench::mission_run r = bench::play_mission(w, (i - 1) % content::level_count + 1);
        ++results[r.result];
        wall += r.wall_seconds;
        if (i == 1) report("first mission", i, first = measure());
        if (i == warm_up) report("warm-up", i, warm = measure());
        // Once a pass through the levels, so each sample is taken on the same level's scene.
        if (i % content::level_count == 0 && i > warm_up) {
            report("", i, last_pass = measure());
            last_pass_at = i;
        }
    }
    report("end", missions, measure());
    std::printf("results:");
    for (const auto& [result, count] : results) std::printf(" %s %d", result.c_str(), count);
    std::printf("; %.1f s spent playing\n", wall);
    if (last_pass_at > 0)
        std::printf("growth from mission %d to %d (the same level): resident %+.2f MB, heap in use %+.2f MB "
                    "(goal: within 1 MB)\n",
                    warm_up, last_pass_at, last_pass.resident_mb - warm.resident_mb, last_pass.heap_mb - warm.heap_mb);
    return 0;
}
