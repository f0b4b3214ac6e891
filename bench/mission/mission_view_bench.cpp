// The reference mission view: a level's environment, at least 12 soldiers, 2 vehicles and the
// HUD at 1280x720, drawn through SDL's offscreen driver with the game's logic running. Reports
// the frame time median and 99th percentile per level, the rasteriser's thread count
// (LP_NUM_THREADS, llvmpipe's own default when unset) and the process's peak memory.
// Machines differ severalfold from one run to the next, so each mission frame is followed by
// one reference pass (a lit, fogged full-screen pass, the least a shaded frame costs) and the
// frame is also quoted as a multiple of that pass's median. A shorter run at a sixteenth of
// the pixels shows the share of the frame that does not depend on resolution.
// Usage: mission_view_bench [FRAMES [LEVEL]]   (600 frames; without a level, the busiest level
// of each environment in turn)
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "content/content_dir.hpp"
#include "content/level_table.hpp"

#include "app/mission_view.hpp"
#include "content/scenes/scenes.hpp"
#include "bench/offscreen_view.hpp"
#include "engine/backend/desktop.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/GameManager.hpp"
#include "mission/game_starter.hpp"

namespace {

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

// Tops the level up to 12 soldiers and a helicopter and a humvee, spread out in front of the
// player between 60 and 200 m.
void populate(engine::world& w) {
    engine::camera* cam = engine::camera::main();
    engine::vec3 eye = cam ? cam->owner().position() : engine::vec3{};
    engine::vec3 ahead = cam ? engine::normalize(engine::vec3{cam->owner().forward().x, 0, cam->owner().forward().z})
                             : engine::vec3::forward();
    engine::vec3 side = engine::cross(engine::vec3::up(), ahead);
    auto place = [&](const char* name, float along, float across, float height) {
        if (const engine::object* t = w.find_template(name)) {
            engine::vec3 p = eye + ahead * along + side * across;
            p.y = height;
            w.instantiate(*t, p, engine::look_rotation(-ahead));
        }
    };
    int have = static_cast<int>(w.find_all_with_tag("enemy_soldier").size());
    for (int i = have; i < 12; ++i) place(i % 2 ? "rifleman" : "gunner", 60.0f + 12.0f * i, -30.0f + 5.0f * i, 0);
    place("humvee", 90, 20, 0);
    place("helicopter", 140, -25, 25);
}

// CPU time of the whole process (the game and the rasteriser's threads): on a loaded machine it
// says more than the wall clock does.
double process_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Per environment, the level that starts with the most enemies and vehicles (the later on a tie).
std::vector<std::pair<int, std::string>> busiest_levels() {
    std::vector<std::string> faults;
    content::level_table table =
        content::load_level_table(content::default_content_dir() / "levels.json", "levels.json", faults);
    std::map<std::string, std::pair<std::size_t, int>> best;
    for (const content::level_entry& e : table.levels) {
        std::size_t load = e.level_elements.size() + static_cast<std::size_t>(e.number_of_helis + e.number_of_humvees);
        auto [it, fresh] = best.try_emplace(e.environment, load, e.level);
        if (!fresh && load >= it->second.first) it->second = {load, e.level};
    }
    std::vector<std::pair<int, std::string>> levels;
    for (const auto& [env, pick] : best) levels.emplace_back(pick.second, env);
    return levels;
}

struct timing {
    std::vector<double> ms;
    void add(std::chrono::steady_clock::time_point since) {
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count());
    }
    double p50() const { return percentile(ms, 0.5); }
    double p99() const { return percentile(ms, 0.99); }
};

// Frame p50 at a sixteenth of the pixels (a quarter each way): what vertices, binning, state and
// the game's logic cost whatever the screen's size. The interface is laid out for the small
// screen too, so it also draws a sixteenth of its pixels.
double small_view_p50(engine::world& w, engine::desktop_driver& driver, int frames) {
    engine::renderer* r = driver.renderer();
    engine::input* in = w.service<engine::input>();
    const int width = r->width(), height = r->height();
    r->set_viewport_size(width / 4, height / 4);
    if (in) in->set_screen_size(width / 4, height / 4);
    driver.frame(1.0f / 60);  // the interface's layout for the small screen
    timing small;
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        driver.frame(1.0f / 60);
        small.add(t0);
    }
    r->set_viewport_size(width, height);
    if (in) in->set_screen_size(width, height);
    return small.p50();
}

void run_level(engine::world& w, engine::desktop_driver& driver, int level, const std::string& env, int frames) {
    game::GameManager::level_no = level;
    w.scenes().load("1");
    driver.frame(1.0f / 60);  // the scene is replaced at the end of this frame
    driver.frame(1.0f / 60);
    if (auto* starter = w.find_of_type<game::game_starter>()) starter->start_the_game();
    for (int i = 0; i < 30; ++i) driver.frame(1.0f / 60);  // the opening swing settles
    populate(w);
    timing frame, reference;
    std::vector<double> cpu_ms;
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        double c0 = process_cpu_ms();
        driver.frame(1.0f / 60);
        frame.add(t0);
        cpu_ms.push_back(process_cpu_ms() - c0);
        t0 = std::chrono::steady_clock::now();
        driver.renderer()->draw_reference_pass();
        driver.present();
        reference.add(t0);
    }
    const engine::render_stats drawn = driver.renderer()->stats();
    double small = small_view_p50(w, driver, std::max(frames / 4, 1));
    double ref = std::max(reference.p50(), 1e-6);
    std::printf("mission view, level %d (%s), %zu soldiers: frame p50 %.2f ms, p99 %.2f ms over %d frames; "
                "CPU of all threads a frame p50 %.2f ms\n",
                level, env.c_str(), w.find_all_with_tag("enemy_soldier").size(), frame.p50(), frame.p99(), frames,
                percentile(cpu_ms, 0.5));
    std::printf("  reference pass p50 %.2f ms: frame p50 %.2f passes, p99 %.2f passes; at a sixteenth of the pixels "
                "p50 %.2f ms (%.0f%% of the frame does not depend on resolution)\n",
                reference.p50(), frame.p50() / ref, frame.p99() / ref, small, 100.0 * small / std::max(frame.p50(), 1e-6));
    std::printf("  last frame: %d draw calls, %d meshes, %d triangles, %d meshes outside the view\n", drawn.draw_calls,
                drawn.instances, drawn.triangles, drawn.culled);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    auto levels = argc > 2 ? std::vector<std::pair<int, std::string>>{{std::atoi(argv[2]), "as asked"}} : busiest_levels();
    engine::log_control::set_echo(false);
    engine::world w(1);
    engine::add_standard_services(w, {});
    content::register_scenes(w);
    game::GameManager::level_no = levels.empty() ? 1 : levels.front().first;
    w.scenes().load("1");
    auto view = bench::open_offscreen_view(w);
    if (!view) return 1;
    engine::desktop_driver& driver = *view;
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("rasteriser threads: %s\n", threads ? threads : "llvmpipe default (one per core)");
    for (const auto& [level, env] : levels) run_level(w, driver, level, env, frames);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
